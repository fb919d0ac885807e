#pragma once
// The showroom's 3-D stage: a flat floor, a light and the camera, and on the floor the display car
// (the Jeep's race template, driven by no one, its gun fitted) with a driver at the wheel, a
// mechanic standing by and the oil spill the oil button shows under the car (hidden). The car
// keeps to its mark (KeepOnMark); it faces across the view, so driving takes it to the left.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

struct ShowroomStage {
  engine::SceneObject& car;
  engine::SceneObject& driver;
  engine::SceneObject& mechanic;
  engine::SceneObject& oilSpill;
};

// std::logic_error when the Jeep's template is not registered (the game registers it at start).
ShowroomStage addShowroomStage(engine::Scene& scene);

}  // namespace content
