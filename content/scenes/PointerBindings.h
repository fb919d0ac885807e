#pragma once
// Scene wiring for an object's press and release (a hold-to-show icon): the pointer calls the
// engine routes to the object run the bound actions.
#include <functional>

#include "platform/engine/Behaviour.h"

namespace content {

class PointerBindings final : public engine::Behaviour {
 public:
  std::function<void()> pressed;
  std::function<void()> released;

  void onPointerDown(const engine::PointerEvent&) override {
    if (pressed) pressed();
  }
  void onPointerUp(const engine::PointerEvent&) override {
    if (released) released();
  }
};

}  // namespace content
