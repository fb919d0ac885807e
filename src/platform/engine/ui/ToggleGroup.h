#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Without allowSwitchOff one of
// them always stays on once one was on (a click on the one that is on does nothing).
#include <vector>

#include "platform/engine/Component.h"

namespace engine::ui {

class Toggle;

class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff() const noexcept { return allowSwitchOff_; }
  void setAllowSwitchOff(bool allow) noexcept { allowSwitchOff_ = allow; }

  // The live toggles that name this group, in the order the engine finds them.
  std::vector<Toggle*> toggles() const;
  std::vector<Toggle*> activeToggles() const;
  bool anyTogglesOn() const;
  // Turns every toggle of the group off (also when switching off is not allowed to the player).
  void setAllTogglesOff();

 private:
  friend class Toggle;
  // A toggle of the group turned on: the others turn off, with their notifications when notify.
  void toggleTurnedOn(const Toggle& on, bool notify);

  bool allowSwitchOff_ = false;
};

}  // namespace engine::ui
