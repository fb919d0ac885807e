/*
 * Reads the kit's player profile once per opening and writes each figure into its own label,
 * skipping a label that is absent. Nothing here refreshes the labels while the window stays open.
 */
#include "race/results/BestResultsUI.h"

#include <array>
#include <charconv>
#include <string>

#include "platform/engine/ui/Text.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/TimeText.h"

namespace race {

namespace {

// The shortest text that reads back as the same number: 1234.5 is "1234.5", 0 is "0".
std::string numberText(float value) {
  // 32 characters are enough for the shortest form of a float: "-1.1754944e-38" takes 14. The
  // empty string below is only a fallback for a failed conversion.
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

void setText(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

}  // namespace

void BestResultsUI::Open() {
  WindowWithShowHideAnimators::Open();
  setText(BestTotalScoreText, std::to_string(kit::PlayerProfile::totalScore()));
  setText(BestScoreText, kit::PlayerProfile::bestScoreCar() + ": " + std::to_string(kit::PlayerProfile::bestScore()));
  setText(BestRaceTimeText, kit::timeToText(kit::PlayerProfile::bestRaceTime()));
  setText(TotalDistanceText, numberText(kit::PlayerProfile::totalDistance()));
}

}  // namespace race
