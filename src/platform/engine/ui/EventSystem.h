#pragma once
// The scene object that owns the interface's input state: the selected widget (input focus) and
// the routing of pointer actions. Given a screen point (pixels, origin bottom left) it finds the
// top-most raycast-target graphic: canvases by sort order (higher first; equal ones, the later
// found first), inside a canvas the later in hierarchy order (children above their parent, later
// siblings above earlier ones). Inactive objects, disabled graphics and points refused by a
// raycast filter are never hit. From the hit it goes up to the first object that handles the
// action (a widget that does, or any behaviour) and there
//   - calls the engine's pointer calls on that object's behaviours, and
//   - lets the widget respond (button click, toggle flip, input focus, slider drag, dropdown list,
//     scroll), only while the widget is interactable.
// Down also selects the pressed widget (or clears the selection on anything else); Up goes to the
// object pressed by that pointer and, when released over the same click target, clicks it; Drag
// goes to the drag target found at Down; Click is a whole tap (Down then Up at the point).
// An open dropdown list lies above everything: a click on an entry chooses it, anywhere else
// closes the list.
#include <map>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerInput.h"

namespace engine::ui {

class Dropdown;
class InputField;

// What one routed action reached.
struct PointerRoute {
  SceneObject* hit = nullptr;     // the top-most graphic under the point (nullptr when none)
  SceneObject* target = nullptr;  // the object that got the action (nullptr when none)
};

class EventSystem final : public Component {
 public:
  // The first active, enabled event system (nullptr when the scenes hold none).
  static EventSystem* current(const Engine& engine);

  SceneObject* selectedSceneObject() const noexcept { return selected_.get(); }
  // Deselects the previous object's widgets (ending an edit) and selects the new one's.
  void setSelectedSceneObject(SceneObject* object);
  // The focused input field (selected and taking text), or nullptr.
  InputField* focusedInputField() const;

  // Raycast-target graphics under the point, top-most first.
  std::vector<SceneObject*> raycastAll(glm::vec2 screenPoint) const;
  PointerRoute route(PointerAction action, glm::vec2 screenPoint, int pointerId = -1, int button = 0);

  void onDisable() override;

 private:
  struct Press {
    Ref<SceneObject> pressed;    // got Down; gets Up
    Ref<SceneObject> clickable;  // the click target at Down
    Ref<SceneObject> draggable;  // the drag target at Down
    Ref<Dropdown> openList;     // the open dropdown pressed on (entry index below)
    int listEntry = -1;
    glm::vec2 last{0.0f};
  };

  PointerRoute down(glm::vec2 point, const PointerEvent& event);
  PointerRoute up(glm::vec2 point, const PointerEvent& event);
  PointerRoute drag(glm::vec2 point, PointerEvent event);
  bool pressOpenList(glm::vec2 point, Press& press);
  bool releaseOpenList(glm::vec2 point, Press& press);
  void deliver(PointerAction action, SceneObject& target, const PointerEvent& event);

  Ref<SceneObject> selected_;
  std::map<int, Press> presses_;  // by pointer id
};

// The object, from hit upwards (up to its canvas), that takes the action: the first with a widget
// that handles it or with an active behaviour; nullptr when none does.
SceneObject* pointerTarget(SceneObject& hit, PointerAction action);

}  // namespace engine::ui
