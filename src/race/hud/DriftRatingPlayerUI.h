#pragma once
// A row of the live drift ranking: name and drift score.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace race {

class DriftRatingPlayerUI final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> PlayerNameText;
  engine::Ref<engine::ui::Text> ScoreText;

  void UpdateData(const std::string& playerName, const std::string& score);
  engine::ui::RectTransform* Rect() const { return rect_.get(); }

  void awake() override;

 private:
  engine::Ref<engine::ui::RectTransform> rect_;
};

}  // namespace race
