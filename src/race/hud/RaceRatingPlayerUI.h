#pragma once
// A row of the live race ranking: name, place and (when the row has one) race time. The kit's
// rating screen hands it every car's data when the order changes.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/kit/RatingRow.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace race {

class RaceRatingPlayerUI final : public engine::Behaviour, public kit::RatingRow {
 public:
  engine::Ref<engine::ui::Text> PlayerNameText;
  engine::Ref<engine::ui::Text> PositionText;
  engine::Ref<engine::ui::Text> TimeText;  // may be absent

  void UpdateData(const std::string& playerName, const std::string& position, const std::string& time);
  // The place as a number and the time as the kit shows race times ("mm:ss.cc").
  void UpdateRow(const std::string& playerName, int position, float raceTime) override;
  engine::ui::RectTransform* Rect() const { return rect_.get(); }

  void awake() override;

 private:
  engine::Ref<engine::ui::RectTransform> rect_;
};

}  // namespace race
