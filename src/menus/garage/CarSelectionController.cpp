/*
 * Turns clicks in the garage into the static choices that later scenes read. selectVehicle takes
 * the car's name from the selected button and keeps it in SelectedVechile; the extras methods find
 * the displayed model through that name, change its children and record the result in the flags
 * and preferences. Paging runs apart from this: a press sets a target and a direction, and
 * fixedUpdate slides the strip until it reaches the target or an end page.
 */
#include "menus/garage/CarSelectionController.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "LoginFramwork/SignInController.h"
#include "arcade/extras/VehicleManagerExtrapart.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "foundation/SettingsReturn.h"
#include "menus/garage/GarageTweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"

namespace menus {

namespace {

// The keys the race scene knows the cars by, by button index.
constexpr std::array<const char*, 6> carKeys{"jeep", "Suv", "Lambo", "Ford_Truck", "Cor", "Slingshot"};
// The cars whose models carry extras.
constexpr std::array<std::string_view, 5> carsWithExtras{"Jeep", "Suv", "Cadi", "Lambo", "Ford"};

// The model's children that hold its extras.
constexpr int rampChild = 0;
constexpr int bumperChild = 1;
constexpr int gunChild = 3;

void setChildActive(engine::SceneObject& car, int child, bool active) {
  if (engine::Transform* part = car.transform().child(child)) part->sceneObject().setActive(active);
}

}  // namespace

void CarSelectionController::start() {
  if (Score) Score->setText(std::to_string(engine().preferences().getInt(foundation::keys::Score)));
  if (userName) userName->setText(Orvane::Script::LoginFramwork::Login::SignInController::playerName);
  stopPaging();
  // Read before the tween starts, so startPos is the place the scene gave the strip.
  if (VehicleObj) startPos = VehicleObj->transform().localPosition();
  selectionCount = 0;
  if (VehicleObj) springLocalY(VehicleObj->transform(), stripShownY);
  if (ScrollButton) ScrollButton->setActive(true);
  IsAddRamp = IsAddBumper = IsAddGun = false;
  i = 0;
  // The car chosen on an earlier visit is the one the race takes: show it, not the scene's first.
  if (chosenCar() != nullptr) showOnly(SelectedVechile);
}

void CarSelectionController::fixedUpdate() {
  if (VehicleObj) moveStrip(VehicleObj->transform());
}

// Forward paging lowers x and back paging raises it. When both flags are set, the forward branch
// runs first and clears the back one, except at the last page, where it leaves it set and the back
// branch takes over.
void CarSelectionController::moveStrip(engine::Transform& strip) {
  // The cap keeps a long step from moving the strip by more than direction itself: at speed 5 it
  // is reached at 0.2 s, which moves 140 units.
  const float step = std::clamp(speed * engine().time().deltaTime(), 0.0f, 1.0f);
  const auto slide = [&] {
    glm::vec3 at = strip.localPosition();
    at.x += direction * step;
    strip.setLocalPosition(at);
  };
  if (IsMove) {
    const float x = strip.localPosition().x;
    if (x > lastPageX) {
      IsMovePrevious = false;
      if (x > target) {
        slide();
      } else {
        IsMove = false;
      }
    } else {
      // IsMove stays set at the last page, so the arrows are set again on each step until a back
      // press is handled below.
      setArrows(false, true);
    }
  }
  if (IsMovePrevious) {
    IsMove = false;
    const float x = strip.localPosition().x;
    if (x >= firstPageX) {
      setArrows(true, false);
    } else if (x < target) {
      slide();
    } else {
      IsMovePrevious = false;
    }
  }
}

void CarSelectionController::setArrows(bool forward, bool back) {
  if (!ScrollButton) return;
  const std::array<bool, 2> interactable{forward, back};
  for (int child = 0; child < 2; ++child) {
    engine::Transform* arrow = ScrollButton->transform().child(child);
    auto* widget = arrow ? arrow->sceneObject().getComponent<engine::ui::Selectable>() : nullptr;
    if (widget) widget->setInteractable(interactable[static_cast<std::size_t>(child)]);
  }
}

void CarSelectionController::showStrip(bool shown) {
  if (VehicleObj) springLocalY(VehicleObj->transform(), shown ? stripShownY : stripHiddenY);
  if (ScrollButton) ScrollButton->setActive(shown);
}

void CarSelectionController::SelectionUp() {
  const bool showing = selectionCount == 0;
  showStrip(showing);
  selectionCount = showing ? 1 : 0;
}

void CarSelectionController::selectVehicle(int vechileIndex) {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current(engine());
  engine::SceneObject* button = events ? events->selectedSceneObject() : nullptr;
  // The name is known only from the button, so without one the earlier car and its extras stay as
  // they were.
  if (button == nullptr) {
    engine().log().warning("No car button is selected; the car choice is ignored");
    return;
  }
  // Emptied first so the map holds one entry at most: index 2 leaves only Lambo with 2, index 6
  // leaves nothing.
  numberNames.clear();
  // The extras were fitted to the car shown so far; another car must not race with them.
  if (button->name() != SelectedVechile) OnCancel();
  // Changed only after OnCancel, which finds the old car by this name. Choosing the same car again
  // skips the cancel and keeps its extras.
  SelectedVechile = button->name();
  showOnly(SelectedVechile);
  if (vechileIndex >= 0 && vechileIndex < static_cast<int>(carKeys.size())) {
    numberNames.emplace(carKeys[static_cast<std::size_t>(vechileIndex)], vechileIndex);
  }
  showStrip(false);
  // The strip is now hidden, so the next SelectionUp must bring it up.
  selectionCount = 0;
}

// A name that matches no model hides them all, which is why start asks chosenCar first.
void CarSelectionController::showOnly(const std::string& car) {
  for (const auto& model : vehiclelist) {
    if (model) model->setActive(model->name() == car);
  }
}

engine::SceneObject* CarSelectionController::chosenCar() const {
  for (const auto& model : vehiclelist) {
    if (model && model->name() == SelectedVechile) return model.get();
  }
  return nullptr;
}

// The name must match the list exactly, case included. A car outside the list gives nullptr
// quietly; a listed car without a model or behaviour is also logged.
arcade::VehicleManagerExtrapart* CarSelectionController::fittableExtras() const {
  if (std::find(carsWithExtras.begin(), carsWithExtras.end(), SelectedVechile) == carsWithExtras.end()) {
    return nullptr;
  }
  engine::SceneObject* car = chosenCar();
  auto* extras = car ? car->getComponent<arcade::VehicleManagerExtrapart>() : nullptr;
  if (extras == nullptr) engine().log().warning("The car '" + SelectedVechile + "' has no extras to fit");
  return extras;
}

// A flag is set only with the extra on the chosen car: the race fits what the flags say, so a flag
// without the extra would put the ramp or bumper of an earlier car on a car that carries none.
void CarSelectionController::OnGun() {
  engine::SceneObject* car = chosenCar();
  if (car == nullptr) return;
  setChildActive(*car, gunChild, true);
  IsAddGun = true;
}

void CarSelectionController::OnRamp(int Index) {
  engine().log().info("Ramp" + SelectedVechile);
  // Asked before the flag or the stored index changes, so a car that takes no ramps leaves both
  // untouched.
  arcade::VehicleManagerExtrapart* extras = fittableExtras();
  if (extras == nullptr) return;
  IsAddRamp = true;
  if (SelectedVechile == "Jeep") engine().log().info("jeep" + std::to_string(Index));
  // Shown again after a cancel hid the holder, as the race shows it for a fitted ramp.
  setChildActive(extras->sceneObject(), rampChild, true);
  extras->OnRamp(Index);
  engine().preferences().setInt(foundation::keys::IndexRamp, Index);
}

void CarSelectionController::OnBumper(int Index) {
  i = 1;
  engine().log().info(SelectedVechile + "::Bumper::" + std::to_string(i));
  arcade::VehicleManagerExtrapart* extras = fittableExtras();
  if (extras == nullptr) return;
  IsAddBumper = true;
  setChildActive(extras->sceneObject(), bumperChild, true);
  extras->OnBumper(Index);
  engine().preferences().setInt(foundation::keys::IndexBumper, Index);
}

// Flags and stored indexes are reset even when no car is chosen; only the work on the model needs
// one.
void CarSelectionController::OnCancel() {
  engine::SceneObject* car = chosenCar();
  if (car != nullptr) {
    for (int child : {rampChild, bumperChild, gunChild}) setChildActive(*car, child, false);
  }
  IsAddRamp = IsAddBumper = IsAddGun = false;
  engine().preferences().setInt(foundation::keys::IndexBumper, foundation::keys::noExtra);
  engine().preferences().setInt(foundation::keys::IndexRamp, foundation::keys::noExtra);
  // Taken from the car directly, because fittableExtras would log a warning for a listed car that
  // has no such behaviour.
  if (auto* extras = car ? car->getComponent<arcade::VehicleManagerExtrapart>() : nullptr) {
    extras->OnBumperOff();
    extras->OnRampOff();
  }
}

void CarSelectionController::OnPlay() {
  startRoutine(foundation::LoadingRoutine(engine(), *this, foundation::scenes::TrackSelection,
                                          foundation::PercentForm::Whole));
}

void CarSelectionController::OnBack() { engine().scenes().loadScene(foundation::scenes::Dashboard); }

void CarSelectionController::OnSetting() { foundation::openSettings(engine()); }

}  // namespace menus
