#pragma once
// The garage's figure sliders follow the car on the stand: speed, acceleration and handling of the
// shown model, from the car's data. The sliders only display; their labels show the values.
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Slider;
}

namespace content {

class GarageCarFigures final : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> cars;  // the displayed models, named like their cars
  engine::Ref<engine::ui::Slider> speed;
  engine::Ref<engine::ui::Slider> acceleration;
  engine::Ref<engine::ui::Slider> handling;

  void update() override;

 private:
  std::string shown_;
};

}  // namespace content
