#pragma once
// The scene object that owns the interface's input state: the selected widget (input focus) and
// the routing of pointer actions. Given a screen point (pixels, origin bottom left) it finds the
// top-most raycast-target graphic: canvases by sort order (higher first; equal ones, the later
// found first), inside a canvas the later in hierarchy order (children above their parent, later
// siblings above earlier ones). Inactive objects, disabled graphics and points refused by a
// raycast filter are never hit. Below every canvas lie the world raycasters' hits (WorldRaycaster.h).
// From the hit it goes up to the nearest widget that handles the
// action (up to the canvas when none does):
//   - the engine's pointer calls reach the behaviours of every object on that way, the hit first
//     (animators aside), and
//   - that widget responds (button click, toggle flip, input focus, slider drag, dropdown list,
//     scroll), only while it is interactable.
// Down also selects the pressed widget (or clears the selection on anything else); Up goes to the
// object pressed by that pointer and, when released over the same click target, clicks it; Drag
// goes to the way found at Down; Click is a whole tap (Down then Up at the point). Without a widget
// for the click, a release over the object pressed clicks it. A press that dragged a widget (a
// scroll view, a slider) is no click.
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
  SceneObject* widget = nullptr;  // the widget that took the action (nullptr when none)
};

// The objects an action on hit reaches, from hit upwards, and the widget that handles it.
struct PointerWay {
  std::vector<SceneObject*> objects;
  SceneObject* widget = nullptr;
};
PointerWay pointerWay(SceneObject& hit, PointerAction action);

class EventSystem final : public Component {
 public:
  // The first active, enabled event system (nullptr when the scenes hold none).
  static EventSystem* current(const Engine& engine);

  SceneObject* selectedSceneObject() const noexcept { return selected_.get(); }
  // Deselects the previous object's widgets (ending an edit) and selects the new one's.
  void setSelectedSceneObject(SceneObject* object);
  // The focused input field (selected and taking text), or nullptr.
  InputField* focusedInputField() const;

  // The screen's size in pixels as the top root canvas knows it (without a canvas, a canvas's
  // reference resolution).
  glm::vec2 screenSize() const;
  // Raycast-target graphics under the point, top-most first, then the world raycasters' hits.
  std::vector<SceneObject*> raycastAll(glm::vec2 screenPoint) const;
  PointerRoute route(PointerAction action, glm::vec2 screenPoint, int pointerId = -1, int button = 0);

  void onEnable() override;
  void onDisable() override;

 private:
  struct Press {
    Ref<SceneObject> hit;       // hit at Down: Up and Drag follow its way
    Ref<SceneObject> clickable; // the click widget at Down (empty when none)
    Ref<Dropdown> openList;    // the open dropdown pressed on, with the entry under the press
    int listEntry = -1;
    glm::vec2 last{0.0f};
    bool dragged = false;      // a widget took a drag of this press
  };

  PointerRoute down(glm::vec2 point, const PointerEvent& event);
  PointerRoute up(glm::vec2 point, const PointerEvent& event);
  PointerRoute drag(glm::vec2 point, PointerEvent event);
  // The open dropdown list a press or release falls to (nullptr when no list is open).
  Dropdown* pressOpenList(glm::vec2 point, Press& press);
  Dropdown* releaseOpenList(glm::vec2 point, Press& press);
  void deliver(PointerAction action, const PointerWay& way, const PointerEvent& event);

  Ref<SceneObject> selected_;
  std::map<int, Press> presses_;  // by pointer id
};

}  // namespace engine::ui
