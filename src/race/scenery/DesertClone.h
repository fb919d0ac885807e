#pragma once
// Sends desert walkers out in waves: the first 5 seconds after it starts, then every 20 seconds.
// Each wave puts one walker under every spawn point, cycling through three walker templates, each
// with its own pace and lifetime; the template cycle carries over from wave to wave.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace race {

class DesertClone final : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> SpawnParent;  // spawn points, in wave order
  std::vector<engine::Ref<engine::SceneObject>> Player;       // the three walker templates
  engine::Ref<engine::SceneObject> Go;                         // the last walker created
  int Index = 0;                                               // which template comes next, 0-2

  static constexpr float firstWaveSeconds = 5.0f;
  static constexpr float waveSeconds = 20.0f;

  void start() override;

 private:
  void wave();
  void spawnAt(engine::SceneObject& spawnPoint);
  // Clones are made here, inactive, so the walk behaviour takes its pace and lifetime before it wakes.
  engine::SceneObject& holder();

  engine::Ref<engine::SceneObject> holder_;
};

}  // namespace race
