#pragma once
// The garage's extras panel: it slides between two places (local x 0 and -219) by tweens, and
// its place decides which of its two arrows can be pressed. It also switches between the view
// for removing extras and the view for adding them.
#include "menus/garage/Paging.h"
#include "platform/engine/Behaviour.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace menus {

class VehicleUpgradeSlider final : public engine::Behaviour, public Paging {
 public:
  static constexpr float secondPlaceX = -219.0f;
  // Right of this x the left arrow can be pressed; left of rightArrowBelowX the right one can.
  // Where both hold, the left arrow wins.
  static constexpr float leftArrowAboveX = -200.0f;
  static constexpr float rightArrowBelowX = -50.0f;

  engine::Ref<engine::ui::RectTransform> VehicleObj;  // the sliding panel
  engine::Ref<engine::SceneObject> Unequlp;            // the view for removing extras
  engine::Ref<engine::SceneObject> AddUpgrades;        // the view for adding them
  engine::Ref<engine::ui::Button> leftbutton;
  engine::Ref<engine::ui::Button> rightButton;

  void start() override { stopPaging(); }
  void update() override;

  void NextVehicle();
  void PreviousVehile();
  void OnUnequp() { showUnequip(true); }
  void OnAddUpgrades() { showUnequip(false); }

 private:
  void showUnequip(bool unequip);
};

}  // namespace menus
