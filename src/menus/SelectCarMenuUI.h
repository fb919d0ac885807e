#pragma once
// The main menu's car chooser window: one car at a time on the turntable spot, with its caption,
// its parameters panel and its colour panel; buttons or the horizontal axis step through the cars
// (wrapping at both ends), submit or the select button chooses. The select button shows whether the
// car is free, for sale or locked behind a track. In single player choosing starts the race on the
// track chosen before; a caller that sets OnSelectCarAction after opening (the room screen)
// receives the car instead.
//
// The car list is the multiplayer settings' cars while the hand-over says multiplayer, else the
// kit's single-player cars; switching between the two lists shows the first car again.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "menus/WindowWithShopLogic.h"

namespace engine {
class Transform;
}

namespace engine::ui {
class RectTransform;
}

namespace kit {
class CarParamsPanel;
class CarPreset;
}  // namespace kit

namespace menus {

class CarSetColorUI;

class SelectCarMenuUI final : public WindowWithShopLogic {
 public:
  engine::Ref<engine::ui::Button> SetNextCarButton;
  engine::Ref<engine::ui::Button> SetPrevCarButton;
  engine::Ref<engine::ui::Text> CarCaptionText;
  engine::Ref<engine::Transform> CarPosition;
  engine::Ref<kit::CarParamsPanel> CarParammsPanel;
  engine::Ref<CarSetColorUI> CarSetColorPanel;
  engine::Ref<engine::ui::Button> SelectParamsPanelButton;
  engine::Ref<engine::ui::Button> SelectColorPanelButton;
  engine::Ref<engine::Transform> SelectedButtonBackground;
  engine::Ref<engine::ui::RectTransform> ShownPanelPos;
  engine::Ref<engine::ui::RectTransform> HiddenPanelPos;
  float MovePanelsSpeed = 5.0f;  // share of the remaining way per second

  // Receives the chosen car instead of starting a race; opening the window clears it.
  std::function<void(const kit::CarPreset&)> OnSelectCarAction;

  // The cars the window steps through now.
  static std::vector<const kit::CarPreset*> CarList();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  void Open() override;
  void Close() override;
  void OnSelect() override;

  void OnSelectParamsPanel();
  void OnSelectColorPanel();

  const kit::CarPreset* SelectedCar() const noexcept { return selectedCar_; }
  engine::SceneObject* CarInScene() const noexcept { return carInScene_.get(); }
  int CurrentCarIndex() const noexcept { return currentCarIndex_; }

 private:
  void NextCar();
  void PrevCar();
  void StepCar(int step);
  void SelectCar(const kit::CarPreset& car);
  void SetCarSelectView(bool carSelect);
  void SwitchPanels(bool paramsShown);
  engine::Routine SelectParamsPanelLater();
  engine::Routine MovePanels(engine::Ref<engine::Transform> shown, engine::Ref<engine::Transform> hidden,
                             glm::vec3 highlightTarget);

  bool isMultiplayer_ = false;
  int currentCarIndex_ = 0;
  const kit::CarPreset* selectedCar_ = nullptr;
  engine::Ref<engine::SceneObject> carInScene_;
  // Edge detection: an axis acts when it leaves 0. Both start pressed, so a held axis waits.
  bool submitIsPressed_ = true;
  bool horizontalIsPressed_ = true;
  engine::RoutineHandle slide_;
};

}  // namespace menus
