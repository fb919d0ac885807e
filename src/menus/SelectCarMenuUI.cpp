/*
 * Drives the car chooser: it keeps an index into the current car list, and each change goes
 * through SelectCar, which swaps the model in the scene and updates the caption, select button and
 * both panels. Buttons and the polled horizontal axis meet in StepCar. Choosing a car stores it
 * for the race, then either calls the caller's action or loads the track. The parameters and
 * colour panels trade places in a routine whose handle is kept, so that a new switch can stop the
 * old slide.
 */
#include "menus/SelectCarMenuUI.h"

#include <algorithm>
#include <functional>

#include "GameBalance/Settings.h"
#include "menus/Approximately.h"
#include "platform/engine/ui/BindClick.h"
#include "menus/CarSetColorUI.h"
#include "menus/WindowsController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/CarParamsPanel.h"
#include "platform/kit/ISetColor.h"
#include "platform/kit/LoadingScreen.h"
#include "platform/kit/MainMenuCamera.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/kit/TimeText.h"
#include "platform/kit/WorldLoading.h"

namespace menus {
namespace {

void setInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable) {
  if (engine::ui::Button* present = button.get()) present->setInteractable(interactable);
}

// The display template of the car, or its race template when it has none.
engine::SceneObject* displayTemplateOf(const kit::CarPreset& car) {
  // A display template that is named but not found does not fall back to the race template; the
  // car is then shown without a model.
  if (!car.displayTemplate.empty()) return kit::TemplateLibrary::find(car.displayTemplate);
  return car.raceTemplateObject();
}

}  // namespace

std::vector<const kit::CarPreset*> SelectCarMenuUI::CarList() {
  if (kit::WorldLoading::isMultiplayer()) {
    return GameBalance::Settings::Instance().MultiplayerSettings().AvailableCarsForMultiplayer();
  }
  return kit::WorldLoading::availableCars();
}

void SelectCarMenuUI::awake() {
  bindClick(SetNextCarButton, *this, std::mem_fn(&SelectCarMenuUI::NextCar));
  bindClick(SetPrevCarButton, *this, std::mem_fn(&SelectCarMenuUI::PrevCar));
  bindClick(SelectParamsPanelButton, *this, std::mem_fn(&SelectCarMenuUI::OnSelectParamsPanel));
  bindClick(SelectColorPanelButton, *this, std::mem_fn(&SelectCarMenuUI::OnSelectColorPanel));
  // The parameters panel is the first one shown; the switch runs on the next frame, not inside
  // awake.
  startRoutine(SelectParamsPanelLater());
}

engine::Routine SelectCarMenuUI::SelectParamsPanelLater() {
  co_await engine::NextFrame{};
  OnSelectParamsPanel();
}

void SelectCarMenuUI::onEnable() {
  WindowWithShopLogic::onEnable();
  // Done before the list is read: an index kept from the other list could still be in range here
  // and would show an unrelated car.
  if (kit::WorldLoading::isMultiplayer() != isMultiplayer_) {
    isMultiplayer_ = kit::WorldLoading::isMultiplayer();
    currentCarIndex_ = 0;
  }
  const std::vector<const kit::CarPreset*> cars = CarList();
  // The clamp and the indexing below need at least one car.
  if (cars.empty()) {
    engine().log().warning("SelectCarMenuUI on '" + name() + "' has no cars to show");
    return;
  }
  // The list may have shrunk since the index was kept.
  currentCarIndex_ = kit::wrapClamp(currentCarIndex_, static_cast<int>(cars.size()));
  SelectCar(*cars[static_cast<std::size_t>(currentCarIndex_)]);
}

void SelectCarMenuUI::onDisable() {
  stopRoutine(slide_);
  WindowWithShopLogic::onDisable();
}

void SelectCarMenuUI::Open() {
  OnSelectCarAction = nullptr;
  submitIsPressed_ = true;  // a submit held while the window opens does not choose
  SetCarSelectView(true);
  WindowWithShopLogic::Open();
}

void SelectCarMenuUI::Close() {
  SetCarSelectView(false);
  WindowWithShopLogic::Close();
}

void SelectCarMenuUI::SetCarSelectView(bool carSelect) {
  if (auto* camera = engine().findObjectOfType<kit::MainMenuCamera>()) camera->SetCarSelectView(carSelect);
}

void SelectCarMenuUI::update() {
  const WindowsController* stack = WindowsController::Instance();
  // Only the window on top of the stack reacts to input. While another one covers it, the pressed
  // flags keep their values.
  if (stack == nullptr || stack->CurrentWindow() != this) return;
  const engine::Input& input = engine().input();

  const float horizontal = input.getAxis("Horizontal");
  // One push makes one step: for readings of 0, 0.4, 1, 1, 0 the car changes at 0.4, and the final
  // 0 arms the axis again.
  if (Approximately(horizontal, 0.0f)) {
    horizontalIsPressed_ = false;
  } else if (!horizontalIsPressed_) {
    horizontalIsPressed_ = true;
    if (horizontal > 0.0f) {
      NextCar();
    } else {
      PrevCar();
    }
  }

  if (Approximately(input.getAxis("Submit"), 0.0f)) {
    submitIsPressed_ = false;
  } else if (!submitIsPressed_) {
    submitIsPressed_ = true;
    // click() does nothing on a button that cannot be pressed (a locked car).
    if (engine::ui::Button* select = SelectButton.get()) select->click();
  }
}

void SelectCarMenuUI::NextCar() { StepCar(1); }

void SelectCarMenuUI::PrevCar() { StepCar(-1); }

void SelectCarMenuUI::StepCar(int step) {
  const std::vector<const kit::CarPreset*> cars = CarList();
  if (cars.empty()) return;
  // The step may leave the range by one and is wrapped back: with three cars, 2 + 1 gives 0, and 0
  // - 1 gives 2.
  currentCarIndex_ = kit::wrapClamp(currentCarIndex_ + step, static_cast<int>(cars.size()));
  SelectCar(*cars[static_cast<std::size_t>(currentCarIndex_)]);
}

void SelectCarMenuUI::SelectCar(const kit::CarPreset& car) {
  if (engine::SceneObject* shown = carInScene_.get()) engine().destroy(*shown);
  // Cleared at once, so a car without a template leaves no reference to the model just destroyed.
  carInScene_ = nullptr;
  if (engine::ui::Text* caption = CarCaptionText.get()) caption->setText(car.caption);
  // Only the address is kept, so the preset must live at least as long as it stays selected.
  selectedCar_ = &car;
  RefreshButtonState(car.locked);

  kit::ISetColor* painter = nullptr;
  if (const engine::SceneObject* original = displayTemplateOf(car)) {
    const engine::Transform* spot = CarPosition.get();
    const glm::vec3 position = spot != nullptr ? spot->position() : glm::vec3(0.0f);
    // Without a spot the model stands at the origin, unrotated; glm::quat takes w first, so 1, 0,
    // 0, 0 is the identity.
    const glm::quat rotation = spot != nullptr ? spot->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    engine::SceneObject& clone = engine().instantiate(*original, position, rotation);
    carInScene_ = clone;
    painter = clone.getComponent<kit::ISetColor>();
  }
  if (kit::CarParamsPanel* params = CarParammsPanel.get()) params->SelectCar(car);
  // The painter belongs to the new clone, so it has to be handed over again on each change of car.
  // It is null when there is no model or the model has no ISetColor.
  if (CarSetColorUI* colors = CarSetColorPanel.get()) colors->SelectCar(car, painter);
}

void SelectCarMenuUI::OnSelect() {
  if (selectedCar_ == nullptr) return;
  // Stored ahead of the branch, so the player's car is set even when a caller's action takes over.
  kit::WorldLoading::setPlayerCar(selectedCar_);
  if (OnSelectCarAction) {
    OnSelectCarAction(*selectedCar_);
    return;
  }
  kit::WorldLoading::setMultiplayer(false);
  // The track chooser stores this track before it opens the car window. If the track or its regime
  // is missing, an error is logged and nothing is loaded.
  const kit::TrackPreset* track = kit::WorldLoading::loadingTrack();
  const kit::RegimeSettings* regime = kit::WorldLoading::regimeSettings();
  if (track == nullptr || regime == nullptr) {
    engine().log().error("SelectCarMenuUI: no track chosen to load");
    return;
  }
  kit::LoadingScreen::instance().loadTrack(track->sceneName, regime->sceneName);
}

void SelectCarMenuUI::OnSelectParamsPanel() { SwitchPanels(true); }

void SelectCarMenuUI::OnSelectColorPanel() { SwitchPanels(false); }

void SelectCarMenuUI::SwitchPanels(bool paramsShown) {
  // The button of the panel being shown is disabled and the other one enabled, so a press always
  // asks for a change. This happens even when a missing reference prevents the slide.
  setInteractable(SelectParamsPanelButton, !paramsShown);
  setInteractable(SelectColorPanelButton, paramsShown);
  // A slide still running would pull the same panels the opposite way.
  stopRoutine(slide_);
  engine::Ref<engine::Transform> params;
  engine::Ref<engine::Transform> colors;
  if (kit::CarParamsPanel* panel = CarParammsPanel.get()) params = panel->transform();
  if (CarSetColorUI* panel = CarSetColorPanel.get()) colors = panel->transform();
  const engine::ui::Button* target = (paramsShown ? SelectParamsPanelButton : SelectColorPanelButton).get();
  if (!params || !colors || target == nullptr || !SelectedButtonBackground || !ShownPanelPos || !HiddenPanelPos) return;
  // The first argument goes to the shown position and the second to the hidden one, so the two
  // calls differ in the order of the panels.
  slide_ = paramsShown ? startRoutine(MovePanels(params, colors, target->transform().localPosition()))
                       : startRoutine(MovePanels(colors, params, target->transform().localPosition()));
}

// The references are taken by value because the routine runs on over later frames, after
// SwitchPanels and its local variables are gone.
engine::Routine SelectCarMenuUI::MovePanels(engine::Ref<engine::Transform> shown, engine::Ref<engine::Transform> hidden,
                                            glm::vec3 highlightTarget) {
  // Whole positions are moved, but arrival is judged only by the panels' height and the
  // highlight's x.
  const auto arrived = [&] {
    return Approximately(shown->position().y, ShownPanelPos->transform().position().y) &&
           Approximately(hidden->position().y, HiddenPanelPos->transform().position().y) &&
           Approximately(SelectedButtonBackground->localPosition().x, highlightTarget.x);
  };
  // The references are tested again each frame, as an object may vanish between frames, and before
  // arrived(), which dereferences them.
  while (shown && hidden && SelectedButtonBackground && ShownPanelPos && HiddenPanelPos && !arrived()) {
    // Covers a share of the remaining way: a frame of 0.02 s at speed 5 gives 0.1, so a distance
    // of 100 shrinks to 90, then 81. The clamp stops long frames from overshooting: 0.25 s would
    // give 1.25 and is cut to 1, landing on the target.
    const float t = std::clamp(engine().time().deltaTime() * MovePanelsSpeed, 0.0f, 1.0f);
    const auto toward = [t](glm::vec3 from, glm::vec3 to) { return from + (to - from) * t; };
    shown->setPosition(toward(shown->position(), ShownPanelPos->transform().position()));
    hidden->setPosition(toward(hidden->position(), HiddenPanelPos->transform().position()));
    SelectedButtonBackground->setLocalPosition(toward(SelectedButtonBackground->localPosition(), highlightTarget));
    co_await engine::NextFrame{};
  }
  slide_ = {};
}

}  // namespace menus
