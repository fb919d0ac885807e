/*
 * Builds the garage that the tests act on and supplies the helpers that tap and inspect it. The
 * constructor prepares the controller's statics, the player name and the score, registers the
 * scenes, then loads the garage and steps one frame. Loading runs build(), which creates the
 * objects, wires the controller and refreshes the pointers kept in GarageScene. A test that loads
 * the garage again gets new objects, so it must go through those pointers or the lookup helpers
 * and not keep references from before.
 */
#include "menus/garage/GarageScene.h"

#include <stdexcept>

#include "LoginFramwork/SignInController.h"
#include "arcade/extras/VehicleManagerExtrapart.h"
#include "engine-ui/UiScene.h"
#include "foundation/SceneCatalogue.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace garagetest {

namespace {

using Garage = menus::CarSelectionController;

// A model with its extras as the car templates hold them: child 0 the ramps, child 1 the
// bumpers (three hidden variants each), child 2 the body, child 3 the hidden gun.
engine::SceneObject& makeModel(engine::Engine& engine, const std::string& name) {
  // The model carries the same name as its button, because a choice is matched to its model by
  // name.
  engine::SceneObject& car = engine.createObject(name);
  auto& extras = car.addComponent<arcade::VehicleManagerExtrapart>();
  // The order of creation fixes the child indexes that the tests and extra() use, so a new holder
  // belongs at the end.
  for (const char* holder : {"Ramps", "Bumpers", "Body", "Gun"}) engine.createObject(holder, &car.transform());
  car.transform().child(3)->sceneObject().setActive(false);
  // A variant is added both as a child of its holder and to the component's list at the same
  // index, so variant(car, 0, 2) and Ramps[2] are one object. Adding to only one side would make
  // the checks look at a different ramp than the one fitted.
  for (int i = 0; i < 3; ++i) {
    auto& ramp = engine.createObject("Ramp" + std::to_string(i), car.transform().child(0));
    auto& bumper = engine.createObject("Bumper" + std::to_string(i), car.transform().child(1));
    ramp.setActive(false);
    bumper.setActive(false);
    extras.rampDetails.Ramps.emplace_back(ramp);
    extras.bumperDetails.Bumpers.emplace_back(bumper);
  }
  return car;
}

}  // namespace

// The statics, the name and the score have to be in place before the scene is loaded, because the
// controller reads them when it starts.
GarageScene::GarageScene() {
  Garage::SelectedVechile.clear();
  Garage::numberNames.clear();
  Garage::IsAddRamp = Garage::IsAddBumper = Garage::IsAddGun = true;  // left over from an earlier visit
  Orvane::Script::LoginFramwork::Login::SignInController::playerName = "ada";
  engine.preferences().setInt("Score", 340);

  // Two loading frames let a test see the overlay half way, at 50%, before the next scene takes
  // over.
  engine.scenes().setLoadingFrames(2);
  // The callback captures this and runs on a later reload too, so the members always point into
  // the latest garage.
  engine.scenes().registerScene(foundation::scenes::Garage, foundation::scenes::vehicleSelection,
                                [this](engine::Scene&) { build(); });
  for (auto [index, name] : {std::pair{foundation::scenes::DashboardIndex, foundation::scenes::Dashboard},
                             std::pair{foundation::scenes::TrackSelection, foundation::scenes::track},
                             std::pair{8, foundation::scenes::Setting}}) {
    // The scenes the garage leaves to are registered with empty builders: the tests only check
    // which scene became active.
    engine.scenes().registerScene(index, name, [](engine::Scene&) {});
  }
  engine.scenes().loadScene(foundation::scenes::Garage);
  frames(1);
}

// The player name is static, so it is cleared to keep "ada" out of tests that run later in the
// same process.
GarageScene::~GarageScene() { Orvane::Script::LoginFramwork::Login::SignInController::playerName.clear(); }

void GarageScene::build() {
  // Both lists are emptied first because build() appends to them. After a reload named() would
  // otherwise return the first match, an object of the earlier garage.
  buttons.clear();
  models.clear();
  events = &engine.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
  engine::SceneObject& canvas = uitest::makeCanvas(engine, "Canvas").sceneObject();

  // The strip starts out of sight; the garage raises it when it starts.
  strip = &uitest::makeBox(engine, canvas, "VehicleObj", {0, 0}, {1000, 120});
  auto& stripRect = *strip->getComponent<engine::ui::RectTransform>();
  stripRect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  stripRect.setPivot({0.5f, 0.5f});
  // stripX() therefore starts at 0 and stripY() at the hidden height, the values that the paging
  // checks and the controller's startPos are compared with.
  strip->transform().setLocalPosition({0.0f, Garage::stripHiddenY, 0.0f});

  garage = &engine.createObject("Garage").addComponent<Garage>();
  float x = 10.0f;
  // Buttons are 120 wide and 140 apart: the first starts at 10, the seventh at 10 + 6 * 140 = 850
  // and ends at 970, inside the strip's 1000. One pass adds the button and its model, so both
  // lists keep the same order.
  for (const CarButton& car : carButtons) {
    engine::SceneObject& object = uitest::makePanel(engine, *strip, car.name, {x, 10}, {120, 100});
    // The listener passes only the index; the name comes from the object the tap selected. It
    // reads garage when clicked and not when it is added.
    object.addComponent<engine::ui::Button>().onClick().addListener(
        [this, index = car.index] { garage->selectVehicle(index); });
    buttons.push_back(&object);
    models.push_back(&makeModel(engine, car.name));
    x += 140.0f;
  }

  scrollButton = &uitest::makeBox(engine, canvas, "ScrollButton", {0, 0}, {1280, 100});
  forward = &uitest::makePanel(engine, *scrollButton, "Forward", {1180, 20}, {80, 60});
  back = &uitest::makePanel(engine, *scrollButton, "Back", {20, 20}, {80, 60});
  forward->addComponent<engine::ui::Button>().onClick().addListener([this] { garage->NextVehicle(); });
  auto& backButton = back->addComponent<engine::ui::Button>();
  backButton.onClick().addListener([this] { garage->PreviousVehile(); });
  // The strip starts on its first page, so there is nothing to go back to and only the forward
  // arrow takes taps.
  backButton.setInteractable(false);

  userName = &uitest::makeBox(engine, canvas, "userName", {0, 680}, {300, 40}).addComponent<engine::ui::Text>();
  score = &uitest::makeBox(engine, canvas, "Score", {980, 680}, {300, 40}).addComponent<engine::ui::Text>();
  loadingPanel = &uitest::makeBox(engine, canvas, "loadingPanel", {0, 0}, {1280, 720});
  loadingBar = &uitest::makeBox(engine, *loadingPanel, "loadingBar", {340, 300}, {600, 40})
                    .addComponent<engine::ui::Image>();
  loadingBar->setType(engine::ui::ImageType::Filled);
  loadingText = &uitest::makeBox(engine, *loadingPanel, "loadingText", {340, 360}, {600, 40})
                     .addComponent<engine::ui::Text>();
  loadingPanel->setActive(false);

  // The references are filled in last, once the objects they point to exist.
  garage->VehicleObj = stripRect;
  garage->ScrollButton = *scrollButton;
  for (engine::SceneObject* car : models) garage->vehiclelist.emplace_back(*car);
  garage->userName = *userName;
  garage->Score = *score;
  garage->loadingPanel = *loadingPanel;
  garage->loadingBar = *loadingBar;
  garage->loadingText = *loadingText;
}

void GarageScene::frames(int n) {
  for (int i = 0; i < n; ++i) engine.step(kFrame);
}

// The centre is read at the moment of the tap, so a strip that has moved or is still moving is hit
// where it is now. Press and release share one point and so count as a click. Going through the
// event system also selects the button and respects a disabled one, which calling the listener
// directly would not.
void GarageScene::tap(engine::SceneObject& widget) {
  const glm::vec2 at = uitest::get<engine::ui::RectTransform>(widget).worldRect().center();
  events->route(engine::ui::PointerAction::Down, at);
  events->route(engine::ui::PointerAction::Up, at);
}

void GarageScene::tapCar(const std::string& name) { tap(button(name)); }

namespace {
// Returns the first object with that name. An unknown name throws, so a misspelt car fails the
// test with a message that names it.
engine::SceneObject& named(const std::vector<engine::SceneObject*>& objects, const std::string& name) {
  for (engine::SceneObject* object : objects) {
    if (object->name() == name) return *object;
  }
  throw std::logic_error("the garage scene has no '" + name + "'");
}
}  // namespace

engine::SceneObject& GarageScene::model(const std::string& name) const { return named(models, name); }
engine::SceneObject& GarageScene::button(const std::string& name) const { return named(buttons, name); }

engine::SceneObject& GarageScene::extra(const std::string& car, int child) const {
  return model(car).transform().child(child)->sceneObject();
}

// Only children 0 and 1 hold variants, three each, so child must be 0 or 1 and index 0 to 2.
engine::SceneObject& GarageScene::variant(const std::string& car, int child, int index) const {
  return extra(car, child).transform().child(index)->sceneObject();
}

float GarageScene::stripX() const { return strip->transform().localPosition().x; }
float GarageScene::stripY() const { return strip->transform().localPosition().y; }
bool GarageScene::forwardArrowOn() const { return uitest::get<engine::ui::Button>(*forward).interactable(); }
bool GarageScene::backArrowOn() const { return uitest::get<engine::ui::Button>(*back).interactable(); }

}  // namespace garagetest
