#pragma once
// A window whose select button reflects whether the shown content (a car, a track) is unlocked,
// can be bought, or opens only by finishing a track.
#include <functional>

#include "menus/ButtonState.h"
#include "menus/WindowWithShowHideAnimators.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace kit {
class LockedContent;
}

namespace menus {

class WindowWithShopLogic : public WindowWithShowHideAnimators {
 public:
  engine::Ref<engine::SceneObject> LockedHolder;
  engine::Ref<engine::SceneObject> PriceHolder;
  engine::Ref<engine::SceneObject> CompleteTrackHolder;
  engine::Ref<engine::ui::Text> PriceText;
  engine::Ref<engine::ui::Text> CompleteTrackText;
  engine::Ref<engine::ui::Text> ButtonText;
  engine::Ref<engine::ui::Button> SelectButton;
  ButtonState UnlockedState;
  ButtonState MoneyLockState;
  ButtonState TrackLockState;

  // The content must outlive the window (presets live as long as the settings registry).
  void RefreshButtonState(const kit::LockedContent& content);
  // Replaces every click listener of SelectButton by the action (none when empty).
  void SetButtonState(const ButtonState& state, std::function<void()> action);
  // What the select button does on unlocked content.
  virtual void OnSelect() {}
};

}  // namespace menus
