#pragma once
// A race-like scene for measuring the renderer while the game's own race scenes are still
// placeholders: a closed road around a field, cars of boxes and wheels driving it, houses (some with
// dented walls), trees, a sun, colour grading and a race HUD.
#include <vector>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace bench {

class RaceScene {
 public:
  explicit RaceScene(engine::Engine& engine);
  // Moves the cars along the road and the camera behind the first one, for a time in seconds.
  void place(float seconds);

 private:
  engine::Engine& engine_;
  std::vector<engine::SceneObject*> cars_;
  engine::SceneObject* camera_ = nullptr;
};

}  // namespace bench
