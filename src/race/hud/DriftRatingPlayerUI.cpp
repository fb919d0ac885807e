/*
 * Shows a player's name and score as ready-made strings; a text reference that is not set is
 * skipped, and the other is still updated.
 */
#include "race/hud/DriftRatingPlayerUI.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace race {

void DriftRatingPlayerUI::awake() { rect_ = getComponent<engine::ui::RectTransform>(); }

void DriftRatingPlayerUI::UpdateData(const std::string& playerName, const std::string& score) {
  if (engine::ui::Text* name = PlayerNameText.get()) name->setText(playerName);
  if (engine::ui::Text* shown = ScoreText.get()) shown->setText(score);
}

}  // namespace race
