/*
 * Puts the power demonstration on the showroom's left side and connects it to the car on the
 * stage. The ghost material is registered first, then a powerAnim behaviour goes on the panel and
 * receives the reel window, the car's parts and the two figures. Each power button calls one
 * powerAnim method; oil and ghost have a second listener that adds what that method leaves undone.
 * The stage objects are held by the listeners as references that are looked up again at each
 * click.
 */
#include "content/scenes/ShowroomPowers.h"

#include <string>

#include "arcade/pickups/MaterialResources.h"
#include "arcade/pickups/Reel.h"
#include "arcade/pickups/Slots.h"
#include "arcade/pickups/powerAnim.h"
#include "content/cars/RaceCarParts.h"
#include "content/scenes/ClipFrame.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/ShowroomStage.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/kit/DrawnMesh.h"

namespace content {
namespace {

const glm::vec2 buttonSize{220.0f, 60.0f};
const glm::vec2 reelSize{220.0f, 56.0f};
constexpr float symbolPitch = 100.0f;
constexpr const char* symbols[] = {"SHIELD", "OIL", "GHOST", "BOLT", "NITRO", "MISSILE", "SHIELD", "GHOST"};
constexpr const char* paintPath = "Look/Paint";
constexpr const char* otherWheels[] = {"Wheel FR/Model", "Wheel RL/Model", "Wheel RR/Model"};

// What the ghost look is drawn in: see-through, so the floor shows through the car.
void addGhostMaterial() {
  // Made once and kept for the life of the program; the registration after it is repeated for each
  // showroom that is built.
  static const engine::MaterialPtr semiTransparent =
      kit::plainMaterial(arcade::powerAnim::ghostMaterial, {0.80f, 0.90f, 1.0f, 0.35f}, 0.6f);
  arcade::MaterialResources::add(arcade::powerAnim::ghostMaterial, semiTransparent);
}

// A path the car lacks gives an empty reference rather than an error, so the panel can be built
// for a car without that part.
engine::Ref<engine::SceneObject> part(engine::SceneObject& car, const char* path) {
  engine::Transform* found = car.transform().find(path);
  return found != nullptr ? found->sceneObject().ref() : engine::Ref<engine::SceneObject>();
}

// One reel of symbols in a window the size of a row; its machine is on the window.
engine::SceneObject& addReel(engine::SceneObject& panel) {
  engine::SceneObject& window = addClipFrame(panel, "PowerReel", {0.0f, 135.0f}, reelSize);
  theme::apply(window.addComponent<engine::ui::Image>(), theme::Kind::Card);
  engine::SceneObject& strip = addPanel(window, "Reel", {0.0f, 0.0f}, reelSize);
  // Symbols stand 100 apart, from 0 for the first to 700 for the eighth. The window ends 28 from
  // its middle and the next symbol's box begins at 100 - 28 = 72, so a strip at rest on a symbol
  // shows that one alone.
  float y = 0.0f;
  for (const char* symbol : symbols) {
    addText(strip, symbol, symbol, {0.0f, y}, reelSize, 30);
    y += symbolPitch;
  }
  // The Reel goes on the strip and the Slots on the window around it; its list holds this single
  // reel.
  window.addComponent<arcade::Slots>().reel.emplace_back(strip.addComponent<arcade::Reel>());
  return window;
}

// What the demonstration leaves to the scene: the car has four wheels (it dresses one), and the
// paint's own colour (its renderer's override) would keep the body opaque over the see-through
// material.
void finishGhostLook(const engine::Ref<engine::SceneObject>& car) {
  const engine::SceneObject* present = car.get();
  const engine::MaterialPtr material = arcade::MaterialResources::load(arcade::powerAnim::ghostMaterial);
  // Without a car or a registered material there is nothing to dress, and the click ends here with
  // the renderers untouched.
  if (present == nullptr || material == nullptr) return;
  if (const engine::Transform* paint = present->transform().find(paintPath)) {
    if (auto* renderer = paint->sceneObject().getComponent<engine::MeshRenderer>()) renderer->setPropertyBlock({});
  }
  for (const char* path : otherWheels) {
    const engine::Transform* wheel = present->transform().find(path);
    if (wheel == nullptr) continue;
    // Just the direct children of a wheel's model get the material; a child without a renderer is
    // passed over, as is a missing wheel.
    for (const engine::Transform* piece : wheel->children()) {
      if (auto* renderer = piece->sceneObject().getComponent<engine::MeshRenderer>()) renderer->setSharedMaterial(material);
    }
  }
}

// Some objects fill two roles: "Look" is both Jeep1 and JeepMaterial, and the driver is both Char1
// and Character. Replacing one of them means changing both fields.
void wireParts(arcade::powerAnim& showcase, const ShowroomStage& stage) {
  engine::SceneObject& car = stage.car;
  showcase.Shield = part(car, "Shield");
  showcase.Jeep1 = part(car, "Look");
  showcase.jeep2 = part(car, "Ghost");
  showcase.JeepMaterial = part(car, "Look");
  showcase.vehicleMat = part(car, paintPath);
  if (engine::Transform* gun = car.transform().child(garagecars::gunChild)) showcase.Gun = gun->sceneObject().ref();
  // The one wheel handed to powerAnim; the other three are in otherWheels, so the two lists
  // together must cover the car.
  showcase.Wheel = part(car, "Wheel FL/Model");
  showcase.Char1 = stage.driver;
  showcase.Char2 = stage.mechanic;
  showcase.Character = stage.driver;
}

}  // namespace

void addPowerShowcase(engine::SceneObject& canvas, const ShowroomStage& stage) {
  // Comes before the buttons exist: finishGhostLook loads the material by the same name and does
  // nothing when it is not found.
  addGhostMaterial();
  engine::SceneObject& panel = addPanel(canvas, "Powers", {-500.0f, 70.0f}, {240.0f, 360.0f});
  auto& showcase = panel.addComponent<arcade::powerAnim>();
  showcase.powerReel = addReel(panel);
  wireParts(showcase, stage);

  engine::ui::Button& again = addButton(panel, "Again", "AGAIN", {0.0f, -150.0f}, buttonSize);
  again.onClick().addListener([&engine = canvas.engine()] { engine.scenes().loadScene(showroomSceneName); });
  // Starts hidden and is handed to powerAnim, so that the way back is offered after a power and
  // not before.
  again.sceneObject().setActive(false);
  showcase.powerAnimButton = again.sceneObject();

  engine::ui::Button& shield = addButton(panel, "Shield", "SHIELD", {0.0f, 60.0f}, buttonSize);
  engine::ui::bindClick(shield, showcase, &arcade::powerAnim::shield);
  engine::ui::Button& oil = addButton(panel, "OilSpill", "OIL SPILL", {0.0f, -10.0f}, buttonSize);
  engine::ui::bindClick(oil, showcase, &arcade::powerAnim::OilSpil);
  // Added beside OilSpil, not in place of it; if the spill no longer exists, this listener does
  // nothing.
  oil.onClick().addListener([spill = stage.oilSpill.ref()] {
    if (engine::SceneObject* present = spill.get()) present->setActive(true);
  });
  engine::ui::Button& ghost = addButton(panel, "Ghost", "GHOST", {0.0f, -80.0f}, buttonSize);
  engine::ui::bindClick(ghost, showcase, &arcade::powerAnim::Ghost);
  ghost.onClick().addListener([car = stage.car.ref()] { finishGhostLook(car); });
}

}  // namespace content
