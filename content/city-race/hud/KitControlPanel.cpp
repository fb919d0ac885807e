/*
 * Keeps one press per pointer id and works out steering and pedals from those presses whenever it
 * is asked. The zone is chosen when the finger lands and stays with it until release or disable,
 * even if the finger slides off; dragging changes only the turn of a wheel press.
 */
#include "content/city-race/hud/KitControlPanel.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/ui/RectTransform.h"

namespace cityrace {

float KitControlPanel::horizontal() const {
  // The tilt panel steers by the device alone. With the default factor of 2, an x acceleration of
  // 0.25 gives 0.5, and anything from 0.5 up is full lock.
  if (ShowControlType == kit::ControlType::Accelerometr) {
    return std::clamp(engine().input().acceleration().x * tiltSteering, -1.0f, 1.0f);
  }
  // A finger on the wheel outranks the arrows. Without one, left and right held together cancel to
  // 0.
  for (const auto& [pointer, press] : presses_) {
    if (press.zone == Zone::Wheel) return press.wheelTurn;
  }
  return (held(Zone::Right) ? 1.0f : 0.0f) - (held(Zone::Left) ? 1.0f : 0.0f);
}

float KitControlPanel::vertical() const {
  return (held(Zone::Throttle) ? 1.0f : 0.0f) - (held(Zone::Brake) ? 1.0f : 0.0f);
}

bool KitControlPanel::held(Zone zone) const {
  return std::any_of(presses_.begin(), presses_.end(), [zone](const auto& entry) { return entry.second.zone == zone; });
}

void KitControlPanel::onPointerDown(const engine::PointerEvent& event) {
  // The first shown zone that contains the point wins, and unset ones are passed over. A press
  // outside them all records nothing.
  const std::pair<const engine::Ref<engine::ui::RectTransform>*, Zone> zones[] = {
      {&left, Zone::Left}, {&right, Zone::Right}, {&wheel, Zone::Wheel}, {&throttle, Zone::Throttle}, {&brake, Zone::Brake}};
  for (const auto& [area, zone] : zones) {
    const engine::ui::RectTransform* rect = area->get();
    if (rect != nullptr && rect->sceneObject().activeInHierarchy() && rect->contains(event.position)) {
      presses_[event.pointerId] = Press{zone, event.position.x};
      return;
    }
  }
}

void KitControlPanel::onPointerUp(const engine::PointerEvent& event) { presses_.erase(event.pointerId); }

void KitControlPanel::onDrag(const engine::PointerEvent& event) {
  const auto it = presses_.find(event.pointerId);
  const engine::ui::RectTransform* rect = wheel.get();
  if (it == presses_.end() || it->second.zone != Zone::Wheel || rect == nullptr) return;
  // The turn is measured from where the finger landed, not from the wheel's centre: on a wheel 296
  // wide, dragging 74 to the right gives 0.5. The lower bound of 1 avoids dividing by zero.
  const float fullLock = std::max(rect->worldRect().width() / 2.0f, 1.0f);
  it->second.wheelTurn = std::clamp((event.position.x - it->second.startX) / fullLock, -1.0f, 1.0f);
}

// A hidden panel takes no more releases: nothing it holds may stay pressed.
void KitControlPanel::onDisable() { presses_.clear(); }

}  // namespace cityrace
