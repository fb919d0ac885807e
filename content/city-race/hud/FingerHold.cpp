/*
 * Counts the fingers on a button by pointer id and turns the changes into down and up calls; the
 * last lift and a disable both end in letGo.
 */
#include "content/city-race/hud/FingerHold.h"

#include "platform/engine/PointerEvent.h"

namespace cityrace::hud {

void FingerHold::onPointerDown(const engine::PointerEvent& event) {
  fingers_.insert(event.pointerId);
  if (down) down();
}

void FingerHold::onPointerUp(const engine::PointerEvent& event) {
  // A release with no recorded press erases nothing and is ignored, as when onDisable has already
  // cleared the set.
  if (fingers_.erase(event.pointerId) == 0 || held()) return;
  letGo();
}

void FingerHold::onDisable() {
  if (!held()) return;
  fingers_.clear();
  letGo();
}

void FingerHold::letGo() {
  if (up) up();
  FingerHold* other = partner.get();
  if (other != nullptr && other->held() && other->down) other->down();
}

}  // namespace cityrace::hud
