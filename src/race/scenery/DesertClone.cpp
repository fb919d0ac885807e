/*
 * A repeating timer calls wave, which visits the spawn points in order and has spawnAt make one
 * walker for each. A walker is cloned under an inactive holder, given its pace and lifetime, and
 * only then moved to its spawn point. Index is the one piece of state that links the waves.
 */
#include "race/scenery/DesertClone.h"

#include "arcade/animation/CharacterMovement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace race {
namespace {

struct WalkerKind {
  float speed;  // 0: a whole number drawn from 1 to 4
  float lifetime;
};

// Row i belongs to template Player[i], so the rows and the templates must stay in the same order.
constexpr WalkerKind walkerKinds[] = {{4.0f, 120.0f}, {4.0f, 80.0f}, {0.0f, 50.0f}};
constexpr int kindCount = static_cast<int>(std::size(walkerKinds));

}  // namespace

void DesertClone::start() { invokeRepeating("wave", [this] { wave(); }, firstWaveSeconds, waveSeconds); }

void DesertClone::wave() {
  for (const engine::Ref<engine::SceneObject>& spawnPoint : SpawnParent) {
    if (engine::SceneObject* point = spawnPoint.get()) spawnAt(*point);
  }
}

void DesertClone::spawnAt(engine::SceneObject& spawnPoint) {
  // Index is a public field, so it is brought into range before it picks a row.
  if (Index < 0 || Index >= kindCount) Index = 0;
  const int kind = Index;
  // Moves on before the template check, so a missing template costs one walker and does not stall
  // the cycle. Five spawn points starting from 0 get kinds 0, 1, 2, 0, 1, and the next wave begins
  // with 2.
  Index = (Index + 1) % kindCount;
  const engine::SceneObject* walkerTemplate =
      static_cast<std::size_t>(kind) < Player.size() ? Player[static_cast<std::size_t>(kind)].get() : nullptr;
  if (walkerTemplate == nullptr) {
    engine().log().warning("DesertClone on \"" + name() + "\" has no walker template " + std::to_string(kind));
    return;
  }
  engine::SceneObject& walker = engine().instantiate(*walkerTemplate, &holder().transform());
  if (auto* walk = walker.getComponent<arcade::CharacterMovement>()) {
    const WalkerKind& settings = walkerKinds[kind];
    walk->_speed = settings.speed > 0.0f ? settings.speed : static_cast<float>(engine().random().range(1, 5));
    walk->Delay = settings.lifetime;
  }
  // Leaving the inactive holder lets the walker wake, so its settings must be in place before this
  // line.
  walker.transform().setParent(&spawnPoint.transform(), false);
  Go = walker;
}

// Made on first use, and made again if the earlier holder has gone.
engine::SceneObject& DesertClone::holder() {
  if (!holder_) {
    engine::SceneObject& waiting = engine().createObject("Walkers waiting", &transform());
    waiting.setActive(false);
    holder_ = waiting;
  }
  return *holder_;
}

}  // namespace race
