#pragma once
// Keeps a name label and a coin label up to date on screens outside the race: the signed-in
// player's name once, the coin total ("Score") every frame.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace race {

class ScoreManager final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> Score;
  engine::Ref<engine::ui::Text> message;

  void start() override;
  void update() override;
};

}  // namespace race
