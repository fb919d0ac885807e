/*
 * Calls a list of handlers that can be unsubscribed at any moment, even during a call. The
 * action's list owns the slots, while a subscription only locks its slot when needed, so it may
 * outlive the action.
 */
#include "platform/kit/Action.h"

#include <algorithm>

namespace kit {

struct Subscription::Slot {
  std::function<void()> handler;
  bool subscribed = true;
};

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    reset();
    slot_ = std::move(other.slot_);
  }
  return *this;
}

void Subscription::reset() noexcept {
  if (auto slot = slot_.lock()) slot->subscribed = false;
  slot_.reset();
}

bool Subscription::active() const noexcept {
  auto slot = slot_.lock();
  return slot && slot->subscribed;
}

// Clearing the flags also stops the remaining handlers of a running invoke, whose snapshot keeps
// the slots alive.
Action::~Action() {
  for (auto& slot : slots_) slot->subscribed = false;
}

Subscription Action::subscribe(std::function<void()> handler) {
  auto slot = std::make_shared<Subscription::Slot>();
  slot->handler = std::move(handler);
  slots_.push_back(slot);
  return Subscription(slot);
}

void Action::invoke() {
  // Unsubscribing only clears a flag; the dead slots are dropped here.
  std::erase_if(slots_, [](const auto& slot) { return !slot->subscribed; });
  // A copy, so that handlers may change the list; each slot is checked again before its call.
  const auto snapshot = slots_;
  for (const auto& slot : snapshot) {
    if (slot->subscribed && slot->handler) slot->handler();
  }
}

std::size_t Action::subscriberCount() const noexcept {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->subscribed; }));
}

}  // namespace kit
