// A garage car's sounds: an engine loop whose pitch follows the revolutions, a tyre-slip loop and
// the backfire, played at the car in the world (the front end makes the clips by name).
#include <memory>

#include "content/cars/RaceCarParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"
#include "race/hud/CarSoundController.h"

namespace garagecars {
namespace {

constexpr const char* engineClip = "engine tone";
constexpr float engineClipSeconds = 1.0f;
constexpr const char* backfireClip = "backfire";
constexpr float backfireClipSeconds = 0.3f;

engine::AudioSource& loop(engine::Engine& engine, engine::SceneObject& root, const char* name, float volume) {
  auto& source = engine.createObject(name, &root.transform()).addComponent<engine::AudioSource>();
  source.setLoop(true);
  source.setSpatialBlend(1.0f);
  source.setVolume(volume);
  return source;
}

}  // namespace

void addSounds(engine::Engine& engine, engine::SceneObject& root) {
  engine::AudioSource& engineSound = loop(engine, root, "EngineSound", 0.6f);
  engineSound.setClip(std::make_shared<engine::AudioClip>(engineClip, engineClipSeconds));
  engineSound.setPlayOnAwake(true);
  engine::AudioSource& slipSound = loop(engine, root, "SlipSound", 0.0f);
  auto& sound = root.addComponent<race::CarSoundController>();
  sound.EngineSource = engineSound;
  sound.SlipSource = slipSound;
  sound.EngineBackFireClip = std::make_shared<engine::AudioClip>(backfireClip, backfireClipSeconds);
}

}  // namespace garagecars
