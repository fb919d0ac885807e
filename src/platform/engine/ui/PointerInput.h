#pragma once
// What a pointer does, as the event system routes it, and the interface of the widgets that handle
// pointer input themselves (buttons, toggles, fields, sliders, dropdowns, scroll views).
#include <glm/vec2.hpp>

#include "platform/engine/PointerEvent.h"

namespace engine::ui {

class EventSystem;

// Click stands for a whole tap: press and release at the same point.
enum class PointerAction { Down, Up, Drag, Click };

class PointerInput {
 public:
  virtual ~PointerInput() = default;
  // Whether this widget handles the action; the routing gives the action to the nearest such
  // widget from the hit upwards.
  virtual bool handles(PointerAction action) const = 0;
  virtual void handlePointer(PointerAction action, const PointerEvent& event, EventSystem& events) = 0;
};

}  // namespace engine::ui
