#pragma once
// The kit's end-of-race screen: when the game ends it shows its panel with every car's place,
// name and time, pays the player by place and adds the race to the player profile.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/kit/Action.h"
#include "platform/kit/RaceClock.h"

namespace engine::ui {
class Text;
}

namespace kit {

class EndOfRaceScreen final : public engine::Behaviour {
 public:
  // Money by place: first, second, third, any other.
  static constexpr int rewards[] = {500, 300, 200, 100};

  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::ui::Text> resultsText;

  void start() override;

  bool shown() const noexcept { return shown_; }
  // One line per car: "1. Alma 02:31.40", the lap it is on while still racing, or "not finished"
  // when a room race's countdown ran out first.
  std::string results() const;

 private:
  void onEndGame();

  Subscription endWatch_;
  RaceClock clock_;
  bool shown_ = false;
};

}  // namespace kit
