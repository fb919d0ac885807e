#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/cars/ShowroomCar.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/GarageCarFigures.h"
#include "content/scenes/GarageStand.h"
#include "content/scenes/GarageTurntable.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/UiBuilders.h"
#include "menus/garage/CarSelectionController.h"
#include "menus/garage/PlusMinusManager.h"
#include "menus/garage/SpecificationSlider.h"
#include "menus/garage/VehicleUpgradeSlider.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace content {

namespace {

using menus::CarSelectionController;

// A button's call into a behaviour, made only while the behaviour lives.
template <class Owner>
void wire(engine::ui::Button& button, Owner& owner, std::function<void(Owner&)> call) {
  button.onClick().addListener([self = engine::Ref<Owner>(owner), call = std::move(call)] {
    if (Owner* alive = self.get()) call(*alive);
  });
}

// The car buttons in strip order, with the index each passes.
struct CarButton {
  const char* name;
  int index;
};
constexpr CarButton cars[] = {{"Jeep", 0}, {"Suv", 1}, {"Lambo", 2}, {"Ford", 3}, {"Cor", 4}, {"Slingshot", 5}};

// The garage's own copies of the race cars, all on the stand and shown one at a time: the first
// (the car a race takes when none was chosen) until the garage shows the player's choice.
void addCarModels(engine::Scene& scene, CarSelectionController& garage) {
  const glm::vec3 stand = addGarageStand(scene);
  const glm::vec3 clearance{0.0f, 0.3f, 0.0f};  // dropped onto the stand, as the race drops a car onto the road
  std::vector<engine::SceneObject*> models;
  for (const CarButton& car : cars) {
    engine::SceneObject* model =
        garagecars::placeShowroomCar(scene.engine(), car.name, stand + clearance, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (model == nullptr) continue;
    model->setActive(car.index == 0);
    garage.vehiclelist.emplace_back(*model);
    models.push_back(model);
  }
  addGarageTurntable(scene, stand, models);
}

// The strip of car buttons (it starts low and rises when the garage starts) and its two arrows.
void addCarStrip(engine::SceneObject& canvas, CarSelectionController& garage) {
  engine::SceneObject& strip = addPanel(canvas, "VehicleObj", {0.0f, CarSelectionController::stripHiddenY},
                                        {870.0f, 100.0f});
  float x = -362.5f;
  for (const CarButton& car : cars) {
    wire<CarSelectionController>(addButton(strip, car.name, car.name, {x, 0.0f}, {130.0f, 90.0f}), garage,
                                 [index = car.index](CarSelectionController& g) { g.selectVehicle(index); });
    x += 145.0f;
  }
  engine::SceneObject& arrows = addPanel(canvas, "ScrollButton", {0.0f, 0.0f}, {1280.0f, 100.0f});
  wire<CarSelectionController>(addButton(arrows, "Next", ">", {590.0f, 0.0f}, {80.0f, 80.0f}), garage,
                               &CarSelectionController::NextVehicle);
  auto& previous = addButton(arrows, "Previous", "<", {-590.0f, 0.0f}, {80.0f, 80.0f});
  wire<CarSelectionController>(previous, garage, &CarSelectionController::PreviousVehile);
  previous.setInteractable(false);
  garage.VehicleObj = *strip.getComponent<engine::ui::RectTransform>();
  garage.ScrollButton = arrows;
}

// The extras panel: the view for adding extras (ramps, bumpers, gun) and the one for removing
// them, slid between its two places by its arrows.
void addUpgrades(engine::SceneObject& canvas, CarSelectionController& garage) {
  engine::SceneObject& dock = addPanel(canvas, "UpgradesDock", {400.0f, -260.0f}, {440.0f, 200.0f});
  engine::SceneObject& panel = addPanel(dock, "Upgrades", {0.0f, 0.0f}, {440.0f, 200.0f});
  auto& slider = canvas.scene().createObject("VehicleUpgradeSlider").addComponent<menus::VehicleUpgradeSlider>();
  slider.VehicleObj = *panel.getComponent<engine::ui::RectTransform>();

  engine::SceneObject& add = addPanel(panel, "AddUpgrades", {0.0f, 0.0f}, {440.0f, 200.0f});
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    const float x = -140.0f + 140.0f * static_cast<float>(i);
    wire<CarSelectionController>(addButton(add, "Ramp" + n, "Ramp " + n, {x, 60.0f}, {130.0f, 50.0f}), garage,
                                 [i](CarSelectionController& g) { g.OnRamp(i); });
    wire<CarSelectionController>(addButton(add, "Bumper" + n, "Bumper " + n, {x, 0.0f}, {130.0f, 50.0f}), garage,
                                 [i](CarSelectionController& g) { g.OnBumper(i); });
  }
  wire<CarSelectionController>(addButton(add, "Gun", "Gun", {0.0f, -60.0f}, {130.0f, 50.0f}), garage,
                               &CarSelectionController::OnGun);
  engine::SceneObject& unequip = addPanel(panel, "Unequlp", {0.0f, 0.0f}, {440.0f, 200.0f});
  wire<CarSelectionController>(addButton(unequip, "Cancel", "Remove all", {0.0f, 0.0f}, {200.0f, 60.0f}), garage,
                               &CarSelectionController::OnCancel);
  unequip.setActive(false);

  // The panel's place decides which arrow works: at x 0 the left one slides it to its second
  // place (the view for removing), from there the right one brings it back. The arrows and the
  // panels below sit clear of the lowered car strip, whose buttons stay in reach.
  auto& left = addButton(dock, "Left", "<", {90.0f, 160.0f}, {90.0f, 50.0f});
  auto& right = addButton(dock, "Right", ">", {190.0f, 160.0f}, {90.0f, 50.0f});
  wire<menus::VehicleUpgradeSlider>(left, slider, &menus::VehicleUpgradeSlider::NextVehicle);
  wire<menus::VehicleUpgradeSlider>(left, slider, &menus::VehicleUpgradeSlider::OnUnequp);
  wire<menus::VehicleUpgradeSlider>(right, slider, &menus::VehicleUpgradeSlider::PreviousVehile);
  wire<menus::VehicleUpgradeSlider>(right, slider, &menus::VehicleUpgradeSlider::OnAddUpgrades);
  slider.leftbutton = left;
  slider.rightButton = right;
  slider.Unequlp = unequip;
  slider.AddUpgrades = add;
}

// The shown car's figures as sliders: display only, each with its value beside it.
void addCarFigures(engine::SceneObject& canvas, const CarSelectionController& garage) {
  engine::SceneObject& panel = addPanel(canvas, "Stats", {-400.0f, -260.0f}, {400.0f, 180.0f});
  auto& figures = panel.addComponent<GarageCarFigures>();
  figures.cars = garage.vehiclelist;
  const std::pair<const char*, engine::Ref<engine::ui::Slider>*> rows[] = {
      {"Speed", &figures.speed}, {"Acceleration", &figures.acceleration}, {"Handling", &figures.handling}};
  float y = 60.0f;
  for (const auto& [name, field] : rows) {
    addText(panel, std::string(name) + "Label", name, {-130.0f, y}, {140.0f, 40.0f}, 24);
    engine::SceneObject& row = addPanel(panel, name, {40.0f, y}, {200.0f, 30.0f});
    auto& slider = row.addComponent<engine::ui::Slider>();
    slider.setInteractable(false);
    *field = slider;
    row.addComponent<menus::SpecificationSlider>().sliderText = addText(panel, std::string(name) + "Value", "",
                                                                         {170.0f, y}, {60.0f, 40.0f}, 24);
    y -= 60.0f;
  }
}

// A plus/minus number field; its text's first child's first child mirrors the number.
void addNumberField(engine::SceneObject& canvas) {
  engine::SceneObject& panel = addPanel(canvas, "NumberField", {0.0f, -320.0f}, {300.0f, 60.0f});
  auto& field = canvas.scene().createObject("PlusMinusManager").addComponent<menus::PlusMinusManager>();
  engine::ui::Text& output = addText(panel, "OutputTxt", "1", {0.0f, 0.0f}, {80.0f, 50.0f}, 32);
  engine::SceneObject& shadow = addPanel(output.sceneObject(), "Shadow", {0.0f, 0.0f}, {80.0f, 50.0f});
  addText(shadow, "Mirror", "1", {2.0f, -2.0f}, {80.0f, 50.0f}, 32);
  field.OutputTxt = output;
  wire<menus::PlusMinusManager>(addButton(panel, "Minus", "-", {-100.0f, 0.0f}, {60.0f, 50.0f}), field,
                                [](menus::PlusMinusManager& f) { f.OnValue(false); });
  wire<menus::PlusMinusManager>(addButton(panel, "Plus", "+", {100.0f, 0.0f}, {60.0f, 50.0f}), field,
                                [](menus::PlusMinusManager& f) { f.OnValue(true); });
}

}  // namespace

// The garage: pick a car from the strip, see it on the stand, fit its extras, then play (track
// selection), go back (dashboard) or open the settings.
void buildGarageScene(engine::Scene& scene) {
  addBackdrop(scene, BackdropPicture::None);
  engine::SceneObject& canvas = addCanvas(scene);
  styleTitle(addText(canvas, "Title", "Garage", {0.0f, 320.0f}, {600.0f, 70.0f}, 48));
  auto& garage = scene.createObject("CarSelectionController").addComponent<CarSelectionController>();
  garage.userName = addText(canvas, "userName", "", {-480.0f, 320.0f}, {300.0f, 50.0f}, 28);
  garage.Score = addText(canvas, "Score", "", {480.0f, 320.0f}, {300.0f, 50.0f}, 28);
  addCarModels(scene, garage);

  addCarStrip(canvas, garage);
  wire<CarSelectionController>(addButton(canvas, "SelectionUp", "Cars", {0.0f, 240.0f}, {160.0f, 50.0f}), garage,
                               &CarSelectionController::SelectionUp);
  addUpgrades(canvas, garage);
  addCarFigures(canvas, garage);
  addNumberField(canvas);
  wire<CarSelectionController>(addButton(canvas, "Back", "Back", {-560.0f, 240.0f}, {140.0f, 50.0f}), garage,
                               &CarSelectionController::OnBack);
  wire<CarSelectionController>(addButton(canvas, "Setting", "Settings", {560.0f, 240.0f}, {140.0f, 50.0f}), garage,
                               &CarSelectionController::OnSetting);
  engine::ui::Button& play = addButton(canvas, "Play", "Play", {560.0f, -320.0f}, {140.0f, 60.0f});
  makePrimary(play);
  wire<CarSelectionController>(play, garage,
                               &CarSelectionController::OnPlay);
  // Last, so that it lies above everything.
  static_cast<foundation::LoadingOverlay&>(garage) = addLoadingOverlay(canvas);
}

}  // namespace content
