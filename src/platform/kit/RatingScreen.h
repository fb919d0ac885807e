#pragma once
// The kit's live ranking: one row per car of the race, cloned from a row template under a parent,
// listed in race order and refreshed whenever the race says the order changed.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/kit/Action.h"
#include "platform/kit/RaceClock.h"

namespace kit {

class CarController;
class RatingRow;

class RatingScreen final : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> rowTemplate;  // carries a RatingRow
  engine::Ref<engine::Transform> rowsParent;

  void start() override;
  void refresh();

 private:
  struct Row {
    engine::Ref<engine::SceneObject> object;
    RatingRow* view = nullptr;
  };
  Subscription orderWatch_;
  RaceClock clock_;
  std::vector<Row> rows_;
};

}  // namespace kit
