#pragma once
// The window of the player's personal bests, as the kit's player profile keeps them: total score,
// best score with the car that made it, best race time and total distance. Filled each time it
// opens, so it shows the profile as it is then.
#include "menus/WindowWithShowHideAnimators.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace race {

class BestResultsUI final : public menus::WindowWithShowHideAnimators {
 public:
  engine::Ref<engine::ui::Text> BestTotalScoreText;
  engine::Ref<engine::ui::Text> BestScoreText;
  engine::Ref<engine::ui::Text> BestRaceTimeText;
  engine::Ref<engine::ui::Text> TotalDistanceText;

  void Open() override;
};

}  // namespace race
