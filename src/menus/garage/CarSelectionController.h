#pragma once
// The garage screen: a strip of car buttons that pages sideways and slides up or down, the car
// choice, the extras fitted to the chosen car (ramp, bumper, gun) and the way out (play, back,
// settings). The choices outlive the screen in the static fields below and in the preference
// store ("IndexRamp", "IndexBumper"); the race scene reads them.
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "foundation/LoadingRoutine.h"
#include "menus/garage/Paging.h"
#include "platform/engine/Behaviour.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace arcade {
class VehicleManagerExtrapart;
}

namespace menus {

class CarSelectionController final : public engine::Behaviour, public foundation::LoadingOverlay, public Paging {
 public:
  // The strip's local y while shown and while out of sight.
  static constexpr float stripShownY = -3.15f;
  static constexpr float stripHiddenY = -121.0f;
  // The strip's local x at its last page and at its first.
  static constexpr float lastPageX = -145.0f;
  static constexpr float firstPageX = -5.0f;

  // The chosen car: the name of the car button clicked last.
  inline static std::string SelectedVechile;
  // After a choice, the chosen car's key and index (empty for an index without a key).
  inline static std::map<std::string, int> numberNames;
  // The extras fitted to the chosen car, each set only while that car shows it; cleared whenever
  // the garage starts and when another car is chosen.
  inline static bool IsAddRamp = false;
  inline static bool IsAddBumper = false;
  inline static bool IsAddGun = false;

  engine::Ref<engine::ui::RectTransform> VehicleObj;  // the strip of car buttons
  engine::Ref<engine::SceneObject> ScrollButton;      // child 0 pages forward, child 1 back
  std::vector<engine::Ref<engine::SceneObject>> vehiclelist;  // displayed models, named like their buttons
  engine::Ref<engine::ui::Text> userName;
  engine::Ref<engine::ui::Text> Score;

  glm::vec3 startPos{0.0f};
  int selectionCount = 0;  // 1 while the strip is up
  int i = 0;               // 1 once a bumper was fitted

  void start() override;
  void fixedUpdate() override;

  void NextVehicle() { pageForward(); }
  void PreviousVehile() { pageBack(); }
  void SelectionUp();
  // Called by each car button with its index; the clicked button (the selected object) names the car.
  void selectVehicle(int vechileIndex);
  void OnGun();
  void OnRamp(int Index);
  void OnBumper(int Index);
  void OnCancel();
  // The scene's ramps button is wired here; the ramps are fitted through OnRamp.
  void SelectRamps() {}
  void OnPlay();
  void OnBack();
  // Opens the settings scene, whose back button comes back to the garage.
  void OnSetting();

 private:
  void showStrip(bool shown);
  void moveStrip(engine::Transform& strip);
  void setArrows(bool forward, bool back);
  // Shows the displayed model of that name and hides the others.
  void showOnly(const std::string& car);
  // The displayed model of the chosen car (nullptr before a choice).
  engine::SceneObject* chosenCar() const;
  // The extras behaviour of the chosen car when it is one that takes extras (nullptr otherwise).
  arcade::VehicleManagerExtrapart* fittableExtras() const;
};

}  // namespace menus
