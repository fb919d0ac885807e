/*
 * Joins a scene object to its identity in the room and routes the traffic of that identity. bind
 * creates identity_ with this component as its handler, and unbind drops it. Stream updates pass
 * through the observed components in list order. Remote calls go through deliver to the registered
 * receivers; a call that finds none waits in held_ until a registration takes it or it expires.
 */
#include "platform/rooms/views/NetworkViewComponent.h"

#include "platform/engine/Engine.h"
#include "platform/rooms/client/NetworkView.h"
#include "platform/rooms/client/RoomService.h"
#include "platform/rooms/views/StreamObserver.h"

namespace rooms::views {
namespace {

// Null both for a reference whose component has gone and for a component that is no
// StreamObserver; the stream loops skip either.
StreamObserver* observerOf(const engine::Ref<engine::Component>& ref) {
  return dynamic_cast<StreamObserver*>(ref.get());
}

}  // namespace

NetworkViewComponent::NetworkViewComponent() = default;

// Members left out here start from their initialisers. For held_ that matters, because its
// callback captures this and a copied one would still point at the original.
NetworkViewComponent::NetworkViewComponent(const NetworkViewComponent& other)
    : engine::Component(other), NetworkViewHandler(other), observed(other.observed) {}

NetworkViewComponent::~NetworkViewComponent() { unbind(); }

int NetworkViewComponent::ownerActor() const {
  if (!identity_) return 0;
  const int known = identity_->ownerActor();
  // The room's present answer wins and the record fills in while that is 0: with 0 from the
  // identity and 3 in the record, the owner is 3.
  return known != 0 ? known : record_.ownerActor;
}

bool NetworkViewComponent::isMine() const { return identity_ && identity_->isMine(); }

const Player* NetworkViewComponent::owner() const {
  const CurrentRoom* room = service_ ? service_->currentRoom() : nullptr;
  if (!room) return nullptr;
  auto it = room->players.find(ownerActor());
  return it == room->players.end() ? nullptr : &it->second;
}

std::int64_t NetworkViewComponent::serverTimeMs() const { return service_ ? service_->serverTimeMs() : 0; }

void NetworkViewComponent::registerRemoteCall(engine::Component& receiver, std::string method,
                                              RemoteCallHandler handler) {
  receivers_.push_back({engine::Ref<engine::Component>(&receiver), std::move(method), std::move(handler)});
  // The new receiver is already in the list, so deliver can find it. All held calls are taken out,
  // and those for other names go back: with "jump" and "fire" held, registering "fire" runs that
  // one and holds "jump" again.
  for (HeldCalls::Call& call : held_.take(record_.viewId, nowMs())) {
    if (!deliver(call.method, call.args, call.sender)) held_.hold(record_.viewId, std::move(call));
  }
}

bool NetworkViewComponent::remoteCall(std::string_view method, Target target, const Arguments& args) {
  if (!identity_) {
    engine().log().warning("remote call \"" + std::string(method) + "\" on " + sceneObject().name() +
                           ": the object is no network object");
    return false;
  }
  return identity_->remoteCall(method, target, args);
}

void NetworkViewComponent::onDestroy() {
  // identity_ and service_ are set and cleared together, so testing the first also guards the use
  // of the second.
  if (identity_ && service_->inRoom() && identity_->isMine()) service_->destroy(record_.viewId);
  held_.dropAll("the object went");
  unbind();
}

void NetworkViewComponent::bind(RoomService& service, const InstantiationRecord& record) {
  unbind();
  service_ = &service;
  record_ = record;
  // The handler base is private, so the conversion has to happen inside this class;
  // std::make_unique could not make it.
  NetworkViewHandler* handler = this;
  identity_ = std::make_unique<NetworkView>(service, record_.viewId, handler);
}

// record_ stays as it was, so viewId() and templateName() still answer after unbinding.
void NetworkViewComponent::unbind() noexcept {
  identity_.reset();
  service_ = nullptr;
}

void NetworkViewComponent::onWriteStream(StreamWriter& stream) {
  for (const auto& ref : observed) {
    if (StreamObserver* observer = observerOf(ref)) observer->writeStream(stream);
  }
}

void NetworkViewComponent::onReadStream(StreamReader& stream, const StreamInfo& info) {
  for (const auto& ref : observed) {
    StreamObserver* observer = observerOf(ref);
    if (!observer) continue;
    observer->readStream(stream, info);
    // Values after a failed read are only defaults, so the remaining observers are left untouched.
    if (stream.failed()) break;
  }
  if (!stream.failed()) return;
  // One line for the first bad update of a view is enough to find the mismatch.
  if (unreadable_++ == 0) {
    engine().log().warning("state stream of network view " + std::to_string(record_.viewId) + " (" +
                           sceneObject().name() + ") does not match what its components read");
  }
}

void NetworkViewComponent::onRemoteCall(std::string_view method, const Arguments& args, int senderActor) {
  held_.expire(nowMs());
  // Held calls of a name are there only while it has no receiver, so this one queues behind them.
  if (!deliver(method, args, senderActor)) held_.hold(record_.viewId, {std::string(method), args, senderActor, nowMs()});
}

bool NetworkViewComponent::deliver(std::string_view method, const Arguments& args, int senderActor) {
  // Handlers are copied out before any runs, because one that registers another receiver would
  // change receivers_ during the walk.
  std::vector<RemoteCallHandler> due;
  for (const Receiver& receiver : receivers_) {
    if (receiver.owner && receiver.method == method) due.push_back(receiver.handler);
  }
  // Receivers whose component has gone are cleared out here, on each delivery.
  std::erase_if(receivers_, [](const Receiver& receiver) { return !receiver.owner; });
  for (const RemoteCallHandler& handler : due) handler(args, senderActor);
  // False means that nobody heard the call, which tells the callers to hold it.
  return !due.empty();
}

void NetworkViewComponent::warnUnheard(const HeldCalls::Call& call, const std::string& why) const {
  engine().log().warning("remote call \"" + call.method + "\" on " + sceneObject().name() + " dropped unheard: " + why);
}

std::int64_t NetworkViewComponent::nowMs() const {
  // The cast drops fractions of a millisecond: 1.2345 seconds gives 1234.
  return static_cast<std::int64_t>(engine().time().realtimeSinceStartup() * 1000.0);
}

}  // namespace rooms::views
