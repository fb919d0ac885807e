// The showroom, reached from the main menu: the display car with its driver on a floor, the
// power-up showcase on the left, the press-and-hold drive button and the stop button on the right,
// the driver cards and the wheel strip at the bottom, and a back button to the main menu.
#include "arcade/animation/moveCar.h"
#include "arcade/animation/stopCar.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/HoldToDrive.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/ShowroomCarousels.h"
#include "content/scenes/ShowroomPowers.h"
#include "content/scenes/ShowroomStage.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace content {
namespace {

const glm::vec2 pedalSize{220.0f, 80.0f};

// DRIVE rolls the car while it is held (its accelerator is read by the car's HoldToDrive); STOP
// stops it where it is.
void addDriveButtons(engine::SceneObject& canvas, engine::SceneObject& car) {
  engine::ui::Button& drive = addButton(canvas, "Drive", "DRIVE", {500.0f, 150.0f}, pedalSize);
  makePrimary(drive);
  car.addComponent<HoldToDrive>().accelerator = drive.sceneObject().addComponent<arcade::moveCar>();
  engine::ui::Button& stop = addButton(canvas, "Stop", "STOP", {500.0f, 50.0f}, pedalSize);
  stop.sceneObject().addComponent<arcade::stopCar>().car = car;
}

}  // namespace

void buildShowroomScene(engine::Scene& scene) {
  const ShowroomStage stage = addShowroomStage(scene);
  addBackdrop(scene, BackdropPicture::None);
  engine::SceneObject& canvas = addCanvas(scene);
  styleTitle(addText(canvas, "Title", "Showroom", {0.0f, 320.0f}, {600.0f, 70.0f}, 48));
  addPowerShowcase(canvas, stage);
  addDriveButtons(canvas, stage.car);
  addShowroomCarousels(canvas);
  addButton(canvas, "Back", "Back", {-540.0f, 320.0f}, {180.0f, 56.0f})
      .onClick()
      .addListener([&engine = scene.engine()] { engine.scenes().loadScene(foundation::scenes::MainManu); });
}

}  // namespace content
