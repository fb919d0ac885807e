#pragma once
// The race HUD's coin label: shows the coin total and adds the coin value to it for each frame in
// which a coin was taken. Coins taken within one frame count once.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace arcade {

class DisplayCoin final : public engine::Behaviour {
 public:
  static constexpr int coinValue = 10;

  engine::Ref<engine::ui::Text> displayScore;

  void awake() override;
  void update() override;

 private:
  void show(int total);

  int totalScore = 0;
};

}  // namespace arcade
