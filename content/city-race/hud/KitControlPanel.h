#pragma once
// One of the kit's on-screen control panels (arrows, steering wheel, tilt): touch zones for
// steering and the pedals, read by the input driver while a finger is on one of them. Each finger
// is followed on its own, so the throttle can be held while steering. Steering comes from the
// left and right zones, from dragging the wheel sideways (half the wheel's width is full lock) or,
// on the tilt panel, from the device's tilt.
#include <map>

#include "platform/engine/Ref.h"
#include "race/ControlUI.h"

namespace engine::ui {
class RectTransform;
}

namespace cityrace {

class KitControlPanel final : public race::ControlUI {
 public:
  engine::Ref<engine::ui::RectTransform> left;
  engine::Ref<engine::ui::RectTransform> right;
  engine::Ref<engine::ui::RectTransform> wheel;
  engine::Ref<engine::ui::RectTransform> throttle;
  engine::Ref<engine::ui::RectTransform> brake;
  float tiltSteering = 2.0f;  // steering per unit of the device's x acceleration

  float horizontal() const override;
  float vertical() const override;
  bool inUse() const override { return !presses_.empty(); }

  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;
  void onDisable() override;

 private:
  enum class Zone { Left, Right, Wheel, Throttle, Brake };
  struct Press {
    Zone zone;
    float startX;
    float wheelTurn = 0.0f;  // -1 .. 1
  };

  bool held(Zone zone) const;

  std::map<int, Press> presses_;  // by pointer id
};

}  // namespace cityrace
