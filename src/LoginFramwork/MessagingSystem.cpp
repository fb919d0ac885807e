#include "LoginFramwork/MessagingSystem.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Engine.h"

namespace Orvane::Script::LoginFramwork {

namespace {

// A handler whose target is gone is never called again; dropping it also keeps a new target that
// happens to live at the gone one's address from being taken for it.
void dropGone(std::vector<MessageHandlerDelegate>& handlers) {
  std::erase_if(handlers, [](const MessageHandlerDelegate& handler) { return !handler.alive(); });
}

}  // namespace

bool MessagingSystem::AddEventListener(const std::type_info* type, MessageHandlerDelegate handler) {
  if (type == nullptr) {
    engine().log().warning("MessagingSystem: AttachListener failed due to no message type specified");
    return false;
  }
  std::vector<MessageHandlerDelegate>& handlers = _listenerDict[foundation::shortTypeName(*type)];
  dropGone(handlers);
  if (std::find(handlers.begin(), handlers.end(), handler) != handlers.end()) return false;
  handlers.push_back(std::move(handler));
  return true;
}

bool MessagingSystem::RemoveEventListener(const std::type_info* type, const MessageHandlerDelegate& handler) {
  if (type == nullptr) {
    engine().log().warning("MessagingSystem: DetachListener failed due to no message type specified");
    return false;
  }
  const auto entry = _listenerDict.find(foundation::shortTypeName(*type));
  if (entry == _listenerDict.end()) return false;
  std::vector<MessageHandlerDelegate>& handlers = entry->second;
  dropGone(handlers);
  const auto found = std::find(handlers.begin(), handlers.end(), handler);
  if (found == handlers.end()) return false;
  handlers.erase(found);
  return true;
}

bool MessagingSystem::DispatchEvent(std::unique_ptr<BaseEvent> msg) {
  if (!msg || !_listenerDict.contains(msg->name)) return false;
  _messageQueue.push_back(std::move(msg));
  return true;
}

bool MessagingSystem::TriggerMessage(const BaseEvent& msg) {
  const auto entry = _listenerDict.find(msg.name);
  if (entry == _listenerDict.end()) {
    engine().log().warning("MessagingSystem: Message \"" + msg.name + "\" has no listeners!");
    return false;
  }
  std::vector<MessageHandlerDelegate>& handlers = entry->second;
  // The length is read again before each call: a handler added meanwhile is called in this
  // delivery, and a removal shifts the later handlers forward by one place.
  for (std::size_t i = 0; i < handlers.size();) {
    if (!handlers[i].alive()) {
      handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const MessageHandlerDelegate handler = handlers[i];  // the list may grow while it runs
    handler(msg);
    ++i;
  }
  return true;
}

void MessagingSystem::update() {
  float spent = 0.0f;
  while (!_messageQueue.empty()) {
    if (maxQueueProcessingTime > 0.0f && spent > maxQueueProcessingTime) return;
    const std::unique_ptr<BaseEvent> msg = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    try {
      if (!TriggerMessage(*msg)) engine().log().error("Error when processing message: " + msg->name);
    } catch (const std::exception& failure) {
      engine().log().error("MessagingSystem: a handler of \"" + msg->name + "\" failed: " + failure.what());
      return;
    }
    if (maxQueueProcessingTime > 0.0f) spent += engine().time().deltaTime();
  }
}

}  // namespace Orvane::Script::LoginFramwork
