/*
 * Sets the select button and the lock panels to match one piece of content. RefreshButtonState
 * hides the price and track holders first, then the branch for the content shows what it needs and
 * hands label, colours and click action to SetButtonState. A successful purchase runs
 * RefreshButtonState again, so the button is redrawn from the content's new state.
 */
#include "menus/WindowWithShopLogic.h"

#include <string>

#include "platform/engine/Shown.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/Presets.h"

namespace menus {
namespace {

void setText(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (engine::ui::Text* present = text.get()) present->setText(std::move(value));
}

// "{0}: {1}" with the track's display name and its regime's caption.
std::string trackRequirement(const kit::LockedContent& content) {
  const kit::TrackPreset* track = content.trackToComplete;
  if (track == nullptr) return {};
  const std::string regime = track->regime != nullptr ? track->regime->caption : std::string();
  return track->displayName + ": " + regime;
}

}  // namespace

void WindowWithShopLogic::RefreshButtonState(const kit::LockedContent& content) {
  setShown(PriceHolder, false);
  setShown(CompleteTrackHolder, false);
  engine::ui::Button* button = SelectButton.get();
  // The button may outlive this window: its listeners hold the window weakly.
  const engine::Ref<WindowWithShopLogic> self(*this);
  if (content.isUnlocked()) {
    setShown(LockedHolder, false);
    SetButtonState(UnlockedState, [self] {
      if (WindowWithShopLogic* window = self.get()) window->OnSelect();
    });
    if (button != nullptr) button->setInteractable(true);
    return;
  }
  setShown(LockedHolder, true);
  // Any unlock type other than Money falls through to the track requirement below.
  if (content.unlockType == kit::LockedContent::UnlockType::Money) {
    setShown(PriceHolder, true);
    setText(PriceText, "$" + std::to_string(content.price));
    // canUnlock is sampled at this refresh, so the click still depends on tryUnlock's own result.
    if (button != nullptr) button->setInteractable(content.canUnlock());
    const kit::LockedContent* locked = &content;
    SetButtonState(MoneyLockState, [self, locked] {
      WindowWithShopLogic* window = self.get();
      if (window != nullptr && locked->tryUnlock()) window->RefreshButtonState(*locked);
    });
    return;
  }
  setShown(CompleteTrackHolder, true);
  setText(CompleteTrackText, trackRequirement(content));
  // The empty action removes any buy or select listener left from the content shown before.
  SetButtonState(TrackLockState, {});
  if (button != nullptr) button->setInteractable(false);
}

// Interactability is not touched here, so each caller has to set it as well.
void WindowWithShopLogic::SetButtonState(const ButtonState& state, std::function<void()> action) {
  if (engine::ui::Button* button = SelectButton.get()) {
    // Without this, repeated refreshes would stack listeners and one click would run them all.
    button->onClick().removeAllListeners();
    if (action) button->onClick().addListener(std::move(action));
    button->setColors(state.ColorBlock);
  }
  setText(ButtonText, state.ButtonStr);
}

}  // namespace menus
