#pragma once
// A scene object's network view: which network object it is, who owns it, whether it is this
// player's, its remote calls by method name and the state stream of the components it observes.
// NetworkObjects binds it when it makes the object, on the creator's engine and on every other
// player's; an unbound view (on a template, or on an object nobody instantiated) is no network
// object at all and sends nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/rooms/client/HeldCalls.h"
#include "platform/rooms/client/NetworkViewHandler.h"
#include "platform/rooms/client/RoomTypes.h"

namespace rooms {
class NetworkView;
class RoomService;
}  // namespace rooms

namespace rooms::views {

class NetworkViewComponent final : public engine::Component, private NetworkViewHandler {
 public:
  using RemoteCallHandler = std::function<void(const Arguments& args, int senderActor)>;

  // The components the state stream carries, in this order; each must be a StreamObserver. Set on
  // the template; Refs into the template point at the clone's own components.
  std::vector<engine::Ref<engine::Component>> observed;

  NetworkViewComponent();
  // A copy takes the settings, never the identity or the receivers.
  NetworkViewComponent(const NetworkViewComponent& other);
  ~NetworkViewComponent() override;

  bool isBound() const noexcept { return identity_ != nullptr; }
  int viewId() const noexcept { return record_.viewId; }
  const std::string& templateName() const noexcept { return record_.templateName; }
  int ownerActor() const;  // 0 when unbound
  bool isMine() const;
  // The room's record of the owner; null when unbound or the owner is not in the room. Valid until
  // the client is next serviced.
  const Player* owner() const;
  // The service's synchronised server time; 0 when unbound.
  std::int64_t serverTimeMs() const;

  // `handler` runs for every remote call of that name on this view while `receiver` lives. Calls that
  // came before any receiver of their name (the object's behaviours had not started) run now, in order.
  void registerRemoteCall(engine::Component& receiver, std::string method, RemoteCallHandler handler);
  // To all (this copy's handlers run at once) or to the others. False, logged, when unbound or not sent.
  bool remoteCall(std::string_view method, Target target, const Arguments& args = {});

  // Updates whose values did not read back as the observed components expected.
  std::uint64_t unreadableUpdates() const noexcept { return unreadable_; }

  // The owner's view removes the network object from the room; another player's copy only stops
  // listening.
  void onDestroy() override;

 private:
  friend class NetworkObjects;
  void bind(RoomService& service, const InstantiationRecord& record);
  void unbind() noexcept;
  void expireHeldCalls() { held_.expire(nowMs()); }

  void onWriteStream(StreamWriter& stream) override;
  void onReadStream(StreamReader& stream, const StreamInfo& info) override;
  void onRemoteCall(std::string_view method, const Arguments& args, int senderActor) override;
  bool deliver(std::string_view method, const Arguments& args, int senderActor);
  std::int64_t nowMs() const;
  void warnUnheard(const HeldCalls::Call& call, const std::string& why) const;

  struct Receiver {
    engine::Ref<engine::Component> owner;
    std::string method;
    RemoteCallHandler handler;
  };

  RoomService* service_ = nullptr;
  std::unique_ptr<NetworkView> identity_;  // registered with the service while bound
  InstantiationRecord record_;
  std::vector<Receiver> receivers_;
  // Calls with no receiver of their name yet.
  HeldCalls held_{[this](int, const HeldCalls::Call& call, const std::string& why) { warnUnheard(call, why); }};
  std::uint64_t unreadable_ = 0;
};

}  // namespace rooms::views
