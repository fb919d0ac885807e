/*
 * Fills the labels of a ranking row: UpdateRow turns the place and time into text and hands them
 * to UpdateData, which writes to whichever labels are assigned.
 */
#include "race/hud/RaceRatingPlayerUI.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/TimeText.h"

namespace race {

// Looked up once and kept; Rect() gives nullptr until this has run.
void RaceRatingPlayerUI::awake() { rect_ = getComponent<engine::ui::RectTransform>(); }

void RaceRatingPlayerUI::UpdateData(const std::string& playerName, const std::string& position,
                                    const std::string& time) {
  if (engine::ui::Text* name = PlayerNameText.get()) name->setText(playerName);
  if (engine::ui::Text* place = PositionText.get()) place->setText(position);
  if (engine::ui::Text* shownTime = TimeText.get()) shownTime->setText(time);
}

void RaceRatingPlayerUI::UpdateRow(const std::string& playerName, int position, float raceTime) {
  UpdateData(playerName, std::to_string(position), kit::timeToText(raceTime));
}

}  // namespace race
