/*
 * Joins place, name and formatted time into one string; without a text to write to, an update does
 * nothing.
 */
#include "platform/kit/RatingRow.h"

#include "platform/engine/ui/Text.h"
#include "platform/kit/TimeText.h"

namespace kit {

void TextRatingRow::UpdateRow(const std::string& playerName, int position, float raceTime) {
  if (engine::ui::Text* line = text.get()) {
    line->setText(std::to_string(position) + ". " + playerName + " " + timeToText(raceTime));
  }
}

}  // namespace kit
