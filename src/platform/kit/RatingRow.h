#pragma once
// One row of a rating screen: the screen hands every car's row its data whenever the order of the
// race changes. The game's row behaviours implement it; TextRatingRow is the kit's plain one.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace kit {

class RatingRow {
 public:
  virtual ~RatingRow() = default;
  // Place from 1; race time in seconds so far (frozen at the finish).
  virtual void UpdateRow(const std::string& playerName, int position, float raceTime) = 0;
};

// "2. Alma 01:02.50" in one text.
class TextRatingRow final : public engine::Behaviour, public RatingRow {
 public:
  engine::Ref<engine::ui::Text> text;
  void UpdateRow(const std::string& playerName, int position, float raceTime) override;
};

}  // namespace kit
