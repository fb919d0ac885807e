#pragma once
// The queued message bus of the login framework. An event dispatched now is delivered at a later
// drain of the queue (once per frame, in the bus's update), first in, first out, to every handler
// registered for its class. Only events whose class had a handler registered before are queued.
//
// The drain's budget counts frames, not work: each delivered event adds this frame's delta time
// to a running sum, and the drain stops before an event once the sum is greater than
// maxQueueProcessingTime. With the default 0.16667 that is 11 events a frame at 60 frames per
// second and 6 at 30; at least one is always delivered. A handler that fails (throws) ends this
// frame's drain: the event reaches no later handler and is not retried, the rest of the queue
// waits for the next frame, and the failure goes to the log.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "LoginFramwork/BaseEvent.h"
#include "LoginFramwork/MessageHandlerDelegate.h"
#include "foundation/SingletonAsComponent.h"

namespace Orvane::Script::LoginFramwork {

class MessagingSystem final : public foundation::SingletonAsComponent<MessagingSystem> {
 public:
  // The routine that calls the handlers, as handlers that log their caller name it.
  static constexpr const char* deliveringRoutine = "TriggerMessage";

  static MessagingSystem* Instance() { return static_cast<MessagingSystem*>(Instance_()); }

  MessagingSystem() = default;
  // The queue owns its events; a bus is never cloned.
  MessagingSystem(const MessagingSystem&) = delete;
  MessagingSystem& operator=(const MessagingSystem&) = delete;

  // Seconds of frame time a frame's drain may spend; 0 or less: no budget.
  float maxQueueProcessingTime = 0.16667f;

  // False (and nothing changes) without a type, or when the same target and method are already
  // registered for it.
  bool AddEventListener(const std::type_info* type, MessageHandlerDelegate handler);
  template <class Event>
  bool AddEventListener(MessageHandlerDelegate handler) {
    return AddEventListener(&typeid(Event), std::move(handler));
  }
  // False without a type or when no equal handler is registered. The class's entry stays.
  bool RemoveEventListener(const std::type_info* type, const MessageHandlerDelegate& handler);
  template <class Event>
  bool RemoveEventListener(const MessageHandlerDelegate& handler) {
    return RemoveEventListener(&typeid(Event), handler);
  }
  // Queues the event for the next drain; false (the event is dropped, silently) when its class
  // never had a handler.
  bool DispatchEvent(std::unique_ptr<BaseEvent> msg);

  void update() override;

 private:
  // Delivers at once to the handlers registered now; false when the class has no entry.
  bool TriggerMessage(const BaseEvent& msg);

  std::map<std::string, std::vector<MessageHandlerDelegate>, std::less<>> _listenerDict;
  std::deque<std::unique_ptr<BaseEvent>> _messageQueue;
};

}  // namespace Orvane::Script::LoginFramwork
