/*
 * Turns pointer actions at screen points into calls on scene objects. A raycast orders what lies
 * under the point from top to bottom; from the top hit, pointerWay climbs to the nearest widget
 * handling the action, and deliver calls that widget first, then the behaviours along the way.
 * Between calls, presses_ keeps one record per pointer id: down writes it, drag updates it and up
 * consumes it to decide whether the release is a click. An expanded dropdown list takes a press
 * before the raycast, and the drags and release of that press go to it. The selection is separate
 * state, which a press may clear.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Geometry.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RaycastFilter.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/WorldRaycaster.h"

namespace engine::ui {

namespace {

// Where no canvas tells the screen's size: a canvas's own reference resolution.
constexpr glm::vec2 screenWithoutCanvas{1280.0f, 720.0f};

// The enabled event systems of this thread's engines, so that widgets find theirs cheaply.
thread_local std::vector<EventSystem*> enabledSystems;

// A filter speaks for its whole subtree: the walk goes from the object up to and including the
// canvas's object, and one enabled filter that refuses the point is enough to reject the hit.
bool filtersAccept(const SceneObject& object, const SceneObject& canvasObject, glm::vec2 point) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    for (Component* component : t->sceneObject().components()) {
      const auto* filter = dynamic_cast<const RaycastFilter*>(component);
      if (filter != nullptr && component->enabled() && !filter->isRaycastLocationValid(point)) return false;
    }
    if (&t->sceneObject() == &canvasObject) break;
  }
  return true;
}

bool isHit(const SceneObject& object, const glm::mat4& placement, const SceneObject& canvasObject, glm::vec2 point) {
  const auto graphics = object.getComponents<Graphic>();
  const bool target = std::any_of(graphics.begin(), graphics.end(),
                                  [](const Graphic* g) { return g->isActiveAndEnabled() && g->raycastTarget(); });
  // The checks run from cheap to dear: graphics, then size, then the projection into local units,
  // and last the filter walk up the ancestors.
  if (!target) return false;
  const Rect area = localRect(object);
  if (area.width() <= 0.0f || area.height() <= 0.0f) return false;
  const auto local = screenToLocal(placement, point);
  return local && area.contains(*local) && filtersAccept(object, canvasObject, point);
}

// Depth first, parents before children, earlier siblings first: the drawing order. Placements
// are carried down the tree rather than worked out again for every object.
void collectHits(const SceneObject& object, const glm::mat4& placement, const SceneObject& canvasObject, glm::vec2 point,
                 std::vector<SceneObject*>& hits) {
  // Returning here drops the whole subtree, so the filter walk need not ask whether an ancestor is
  // active.
  if (object.isDestroyed() || !object.activeInHierarchy()) return;
  if (isHit(object, placement, canvasObject, point)) hits.push_back(const_cast<SceneObject*>(&object));
  // Children are tested even when the parent was missed, so a child reaching outside its parent's
  // rectangle can still be hit.
  for (const Transform* child : object.transform().children()) {
    collectHits(child->sceneObject(), placement * localPlacement(*child), canvasObject, point, hits);
  }
}

// Decides whether a component makes its object worth calling. An animator does not count, so an
// object whose only active behaviour is an animator gets no pointer calls.
bool takesPointerCalls(const Component* component) {
  const auto* behaviour = dynamic_cast<const Behaviour*>(component);
  return behaviour != nullptr && behaviour->isActiveAndEnabled() && dynamic_cast<const Animator*>(behaviour) == nullptr;
}

std::vector<Dropdown*> openLists(const Engine& engine) {
  std::vector<Dropdown*> open = engine.findObjectsOfType<Dropdown>();
  std::erase_if(open, [](const Dropdown* d) { return !d->isExpanded() || !d->isActiveAndEnabled(); });
  return open;
}

// Index of the list row under a screen point, or -1 when the point is on none of them or the list
// has no options.
int entryAt(const Dropdown& list, glm::vec2 point) {
  for (int i = 0; i < static_cast<int>(list.options().size()); ++i) {
    if (list.itemScreenRect(i).contains(point)) return i;
  }
  return -1;
}

}  // namespace

// Collects the objects from the hit upwards, ending with the first that has an active component
// handling the action. For a click on a plain label inside a button, objects is {label, button}
// and widget is the button. When nothing handles the action, widget stays null and objects runs up
// to the root canvas, or to the top of the hierarchy for a hit outside any canvas.
PointerWay pointerWay(SceneObject& hit, PointerAction action) {
  PointerWay way;
  const Canvas* canvas = rootCanvas(hit);
  for (Transform* t = &hit.transform(); t != nullptr; t = t->parent()) {
    SceneObject& object = t->sceneObject();
    way.objects.push_back(&object);
    for (Component* component : object.components()) {
      const auto* input = dynamic_cast<const PointerInput*>(component);
      if (input != nullptr && component->isActiveAndEnabled() && input->handles(action)) {
        way.widget = &object;
        return way;
      }
    }
    if (canvas != nullptr && &object == &canvas->sceneObject()) break;
  }
  return way;
}

// With several enabled in one engine, the one enabled first answers, because enabling appends and
// disabling keeps the order of the rest.
EventSystem* EventSystem::current(const Engine& engine) {
  for (EventSystem* events : enabledSystems) {
    if (&events->sceneObject().engine() == &engine) return events;
  }
  return nullptr;
}

void EventSystem::onEnable() { enabledSystems.push_back(this); }

void EventSystem::onDisable() {
  std::erase(enabledSystems, this);
  // Forgetting the presses means that a release arriving after the system is enabled again cannot
  // complete a click begun before.
  presses_.clear();
}

void EventSystem::setSelectedSceneObject(SceneObject* object) {
  SceneObject* previous = selected_.get();
  if (previous == object) return;
  // Stored before the callbacks run, so a widget asking for the selection from within them already
  // sees the new one.
  selected_ = object;
  if (previous != nullptr) {
    for (Selectable* widget : previous->getComponents<Selectable>()) widget->onDeselected();
  }
  // onDeselected may itself have changed the selection; the new object is told only if it is still
  // the selected one.
  if (object != nullptr && selected_.get() == object) {
    for (Selectable* widget : object->getComponents<Selectable>()) widget->onSelected();
  }
}

InputField* EventSystem::focusedInputField() const {
  SceneObject* selected = selected_.get();
  InputField* field = selected != nullptr ? selected->getComponent<InputField>() : nullptr;
  return field != nullptr && field->isFocused() ? field : nullptr;
}

namespace {

// Root canvases top-most first.
std::vector<Canvas*> rootCanvases(const Engine& engine) {
  std::vector<Canvas*> canvases = engine.findObjectsOfType<Canvas>();
  std::erase_if(canvases, [](const Canvas* c) { return !c->isActiveAndEnabled() || !c->isRootCanvas(); });
  // Needs the stable sort after it to keep this order among equals. Canvases found as A(0), B(5),
  // C(0) reverse to C, B, A and sort to B, C, A.
  std::reverse(canvases.begin(), canvases.end());  // among equal sort orders the later found is on top
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
  return canvases;
}

}  // namespace

glm::vec2 EventSystem::screenSize() const {
  const std::vector<Canvas*> canvases = rootCanvases(sceneObject().engine());
  return canvases.empty() ? screenWithoutCanvas : canvases.front()->screenSize();
}

std::vector<SceneObject*> EventSystem::raycastAll(glm::vec2 screenPoint) const {
  const std::vector<Canvas*> canvases = rootCanvases(sceneObject().engine());
  std::vector<SceneObject*> hits;
  for (const Canvas* canvas : canvases) {
    std::vector<SceneObject*> inCanvas;
    collectHits(canvas->sceneObject(), canvasToScreen(*canvas), canvas->sceneObject(), screenPoint, inCanvas);
    // collectHits lists in drawing order, so the reversal puts what is drawn last, and so lies on
    // top, first. Callers rely on front() being the topmost hit.
    hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
  }
  const glm::vec2 screen = canvases.empty() ? screenWithoutCanvas : canvases.front()->screenSize();
  for (const WorldRaycaster* world : sceneObject().engine().findObjectsOfType<WorldRaycaster>()) {
    if (!world->isActiveAndEnabled()) continue;
    // World hits are appended after those of the canvases, so a world object comes first only
    // where no canvas element was hit.
    if (SceneObject* hit = world->raycast(screenPoint, screen)) hits.push_back(hit);
  }
  return hits;
}

void EventSystem::deliver(PointerAction action, const PointerWay& way, const PointerEvent& event) {
  if (way.widget != nullptr) {
    for (Component* component : way.widget->components()) {
      auto* input = dynamic_cast<PointerInput*>(component);
      if (input != nullptr && component->isActiveAndEnabled() && input->handles(action)) {
        input->handlePointer(action, event, *this);
        // Only the first component that handles the action responds, even if the widget's object
        // has several.
        break;
      }
    }
  }
  // The widget's response may have destroyed objects on the way; refs tell.
  std::vector<Ref<SceneObject>> objects(way.objects.begin(), way.objects.end());
  for (const Ref<SceneObject>& ref : objects) {
    SceneObject* object = ref.get();
    if (object == nullptr) continue;
    const auto components = object->components();
    if (std::none_of(components.begin(), components.end(), takesPointerCalls)) continue;
    switch (action) {
      case PointerAction::Down: deliverPointerDown(*object, event); break;
      case PointerAction::Up: deliverPointerUp(*object, event); break;
      case PointerAction::Drag: deliverDrag(*object, event); break;
      case PointerAction::Click: deliverPointerClick(*object, event); break;
    }
  }
}

// Only notes which list and which entry the press fell on, with -1 for a press outside the rows.
// Nothing is chosen or closed until the release.
Dropdown* EventSystem::pressOpenList(glm::vec2 point, Press& press) {
  const std::vector<Dropdown*> open = openLists(sceneObject().engine());
  if (open.empty()) return nullptr;
  press.openList = open.front();
  press.listEntry = entryAt(*open.front(), point);
  return open.front();
}

Dropdown* EventSystem::releaseOpenList(glm::vec2 point, Press& press) {
  Dropdown* list = press.openList.get();
  if (list == nullptr || !list->isExpanded()) return nullptr;
  const int entry = entryAt(*list, point);
  // Press and release must fall on the same entry: pressing entry 2 and releasing on 3 closes the
  // list without a choice. The test for entry >= 0 keeps a press and release both outside (-1 and
  // -1) from counting as a match.
  if (entry >= 0 && entry == press.listEntry) list->setValue(entry);
  list->hide();
  return list;
}

PointerRoute EventSystem::down(glm::vec2 point, const PointerEvent& event) {
  Press press;
  press.last = point;
  if (Dropdown* list = pressOpenList(point, press)) {
    PointerRoute route{nullptr, &list->sceneObject()};
    presses_[event.pointerId] = std::move(press);
    return route;
  }
  const std::vector<SceneObject*> hits = raycastAll(point);
  SceneObject* hit = hits.empty() ? nullptr : hits.front();
  // Pressing anything but the selected widget clears the selection (an interactable widget then
  // selects itself).
  SceneObject* selectable = nullptr;
  for (Transform* t = hit != nullptr ? &hit->transform() : nullptr; t != nullptr && selectable == nullptr; t = t->parent()) {
    if (t->sceneObject().getComponent<Selectable>() != nullptr) selectable = &t->sceneObject();
  }
  // Runs before the press is delivered, so a widget that selects itself in response is not
  // deselected again. Pressing a child of the selected widget finds that widget in the climb and
  // leaves the selection alone.
  if (selectable != selected_.get()) setSelectedSceneObject(nullptr);
  PointerRoute route{hit, nullptr};
  if (hit != nullptr) {
    press.hit = hit;
    // The click widget is worked out before the handlers of the press run, since they may change
    // the hierarchy; up compares it with the one found at the release.
    const PointerWay click = pointerWay(*hit, PointerAction::Click);
    press.clickable = click.widget;
    const PointerWay way = pointerWay(*hit, PointerAction::Down);
    route.widget = way.widget;
    deliver(PointerAction::Down, way, event);
  }
  presses_[event.pointerId] = std::move(press);
  return route;
}

PointerRoute EventSystem::up(glm::vec2 point, const PointerEvent& event) {
  Press press;
  if (auto it = presses_.find(event.pointerId); it != presses_.end()) {
    press = std::move(it->second);
    presses_.erase(it);
  }
  if (Dropdown* list = releaseOpenList(point, press)) return {nullptr, &list->sceneObject()};
  if (press.openList) return {};  // the list closed meanwhile: this release belonged to it
  const std::vector<SceneObject*> hits = raycastAll(point);
  SceneObject* hit = hits.empty() ? nullptr : hits.front();
  PointerRoute route{hit, nullptr};
  SceneObject* pressed = press.hit.get();
  // The release goes to the object that was pressed even if the pointer has since left it, so a
  // held widget learns that it was let go. Without a live pressed object, it goes to whatever lies
  // under the point.
  if (SceneObject* upOn = pressed != nullptr ? pressed : hit) {
    const PointerWay way = pointerWay(*upOn, PointerAction::Up);
    route.widget = way.widget;
    deliver(PointerAction::Up, way, event);
  }
  if (pressed == nullptr || hit == nullptr) return route;
  // A release over what was pressed is a click: the same click widget, or the same object when no
  // widget takes clicks.
  const PointerWay click = pointerWay(*hit, PointerAction::Click);
  // Comparing widgets rather than hit objects lets a press on a button's label and a release on
  // its icon count as one click.
  const bool sameWidget = click.widget != nullptr && click.widget == press.clickable.get();
  const bool sameObject = click.widget == nullptr && !press.clickable && hit == pressed;
  // A drag that some widget handled rules out the click; movement that no widget handles does not,
  // so a finger may slip a little on a plain button.
  if (!press.dragged && (sameWidget || sameObject)) {
    route.widget = click.widget;
    deliver(PointerAction::Click, click, event);
  }
  return route;
}

PointerRoute EventSystem::drag(glm::vec2 point, PointerEvent event) {
  Press* press = nullptr;
  if (auto it = presses_.find(event.pointerId); it != presses_.end()) press = &it->second;
  if (press != nullptr) {
    // Movement since this pointer's previous call, not since the press: down at (100, 50), then
    // drags to (110, 50) and (115, 50), give (10, 0) and (5, 0).
    event.delta = point - press->last;
    press->last = point;
    if (Dropdown* list = press->openList.get()) return {nullptr, &list->sceneObject()};
  }
  // A drag stays with the object pressed, wherever the pointer goes. A press on empty space
  // therefore drags nothing, even when it later passes over a widget; only a pointer with no
  // recorded press looks under the point.
  SceneObject* from = press != nullptr ? press->hit.get() : nullptr;
  PointerRoute route{from, nullptr};
  if (press == nullptr) {
    const std::vector<SceneObject*> hits = raycastAll(point);
    from = route.hit = hits.empty() ? nullptr : hits.front();
  }
  if (from == nullptr) return route;
  const PointerWay way = pointerWay(*from, PointerAction::Drag);
  route.widget = way.widget;
  // Set before delivering: press points into presses_, which a handler that disables this system
  // would clear.
  if (press != nullptr && way.widget != nullptr) press->dragged = true;
  deliver(PointerAction::Drag, way, event);
  return route;
}

PointerRoute EventSystem::route(PointerAction action, glm::vec2 screenPoint, int pointerId, int button) {
  PointerEvent event;
  event.position = screenPoint;
  event.pointerId = pointerId;
  event.button = button;
  switch (action) {
    case PointerAction::Down: return down(screenPoint, event);
    case PointerAction::Up: return up(screenPoint, event);
    case PointerAction::Drag: return drag(screenPoint, event);
    // A click is played as a full press and release at one point, so Down and Up are delivered as
    // well, and on an open list it chooses the entry there.
    case PointerAction::Click: {
      const PointerRoute pressed = down(screenPoint, event);
      const PointerRoute released = up(screenPoint, event);
      return {pressed.hit, released.widget != nullptr ? released.widget : pressed.widget};
    }
  }
  return {};
}


}  // namespace engine::ui
