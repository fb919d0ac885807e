/*
 * Lays the kit's control panels over the game's own mode layers, placing the touch zones from the
 * same layout constants as the buttons. Each panel fills its layer and is shown and hidden with
 * it.
 */
#include "content/city-race/hud/ControlLayout.h"
#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "content/city-race/hud/KitControlPanel.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace cityrace::hud {
namespace {

// An unseen touch zone over the game's button at the same place, so the panel reads the finger
// that a player puts on that button.
engine::Ref<engine::ui::RectTransform> addZone(engine::SceneObject& panel, std::string name,
                                               const controlLayout::Place& place) {
  engine::ui::Image& zone = content::addImage(panel, std::move(name), {0.0f, 0.0f}, place.size);
  // Hidden by colour and left active, because onPointerDown skips a zone whose object is inactive.
  zone.setColor(engine::colors::clear);
  pin(zone.sceneObject(), place.anchor, place.offset);
  return zone.getComponent<engine::ui::RectTransform>();
}

// Sets up what the panels share, the type and the pedals. Steering zones are left to the caller;
// one that stays unset can never be pressed.
KitControlPanel& addPanel(engine::SceneObject& modePanel, std::string name, kit::ControlType type) {
  auto& panel = addLayer(modePanel, std::move(name)).addComponent<KitControlPanel>();
  panel.ShowControlType = type;
  engine::SceneObject& object = panel.sceneObject();
  panel.brake = addZone(object, "Brake", controlLayout::brake);
  panel.throttle = addZone(object, "Throttle", controlLayout::throttle);
  return panel;
}

}  // namespace

void addKitControlPanels(engine::SceneObject& manual, engine::SceneObject& tilt, engine::SceneObject& steering) {
  KitControlPanel& arrows = addPanel(manual, "KitArrows", kit::ControlType::Arrows);
  arrows.left = addZone(arrows.sceneObject(), "Left", controlLayout::left);
  arrows.right = addZone(arrows.sceneObject(), "Right", controlLayout::right);
  // Needs no steering zone, since horizontal() reads the device's tilt for this type.
  addPanel(tilt, "KitAccelerometer", kit::ControlType::Accelerometr);
  KitControlPanel& wheel = addPanel(steering, "KitSteerWheel", kit::ControlType::SteerWheel);
  // One zone covers both steering places and the gap between them: 140 + 16 + 140 = 296 wide.
  wheel.wheel = addZone(wheel.sceneObject(), "Wheel", controlLayout::steering);
}

}  // namespace cityrace::hud
