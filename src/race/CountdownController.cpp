/*
 * Runs the start sequence as one routine: start() launches Countdown(), which steps countdownTime
 * down to zero, awaits pulse() for the pictures of the numbers 4 to 1 and then calls release().
 * Weapons come on with "GO!", one second before the cars are released. Objects found by name are
 * looked up at the moment of use, and missing ones are skipped.
 */
#include "race/CountdownController.h"

#include <algorithm>

#include "platform/engine/Shown.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Text.h"
#include "race/GameController.h"
#include "race/SwitchController.h"

namespace race {
namespace {

void play(const engine::Ref<engine::AudioSource>& source) {
  if (engine::AudioSource* present = source.get()) present->play();
}

// Child `index` of the named scene object, or nullptr.
engine::SceneObject* childOf(engine::Engine& engine, const char* name, int index) {
  engine::SceneObject* parent = engine.find(name);
  engine::Transform* child = parent != nullptr ? parent->transform().child(index) : nullptr;
  return child != nullptr ? &child->sceneObject() : nullptr;
}

}  // namespace

void CountdownController::start() {
  setShown(miniMap3DObject, true);
  startRoutine(Countdown());
  // Fetching the source after the routine has been started is in time, because Countdown() first
  // plays it after a one-second wait.
  source = getComponent<engine::AudioSource>();
  IsWeapon = false;
}

engine::Routine CountdownController::Countdown() {
  // An index beyond the list gives an empty reference, for which pulse() ends at once, so a short
  // picture list only shortens the sequence.
  const auto picture = [this](std::size_t i) {
    return i < countdown.size() ? countdown[i] : engine::Ref<engine::SceneObject>();
  };
  while (countdownTime > 0) {
    if (engine::ui::Text* display = countdownDisplay.get()) display->setText(std::to_string(countdownTime));
    co_await engine::WaitForSeconds{1.0f};
    // Each number stands for one second before its beep, light and picture, and the pulse takes
    // about another. From 4 that makes about 8 seconds to "GO!", 9 to the release; a 5 in front
    // would add one second only.
    switch (countdownTime) {
      case 4:
        play(source);
        setShown(redLight, true);
        setShown(picture(2), true);
        co_await pulse(picture(2));
        break;
      case 3:
        play(source);
        setShown(picture(2), false);
        setShown(redLight, false);
        setShown(orangeLight, true);
        setShown(picture(1), true);
        co_await pulse(picture(1));
        break;
      case 2:
        play(source);
        setShown(picture(1), false);
        setShown(picture(0), true);
        co_await pulse(picture(0));
        break;
      case 1:
        if (engine::SceneObject* overlay = engine().find("OverlayCanvas")) {
          play(engine::Ref<engine::AudioSource>(overlay->getComponent<engine::AudioSource>()));
        }
        setShown(orangeLight, false);
        setShown(GreenLight, true);
        setShown(picture(0), false);
        setShown(picture(3), true);
        co_await pulse(picture(3));
        break;
      default: break;  // numbers above 4 show and wait only
    }
    --countdownTime;
  }
  if (engine::ui::Text* display = countdownDisplay.get()) display->setText("GO!");
  IsWeapon = true;
  co_await engine::WaitForSeconds{1.0f};
  setShown(picture(3), false);
  release();
  co_await engine::WaitForSeconds{1.0f};
  if (engine::SceneObject* traffic = engine().find("Bat_Traffic")) traffic->setActive(false);
}

void CountdownController::release() {
  if (engine::ui::Text* display = countdownDisplay.get()) display->sceneObject().setActive(false);
  if (engine::SceneObject* hud = childOf(engine(), "Canvas", 4)) hud->setActive(true);
  if (engine::SceneObject* traffic = engine().find("Bat_Traffic")) {
    if (auto* animator = traffic->getComponent<engine::Animator>()) animator->setEnabled(true);
  }
  // Set before StartRace(), so that subscribers of the start action already find it true.
  SwitchController::IsDone = true;
  if (GameController* controller = GameController::Instance.get()) controller->StartRace();
}

// Over pulseSeconds the picture's scale goes linearly from where it was to pulseScale, applied
// once per frame, the unchanged scale first.
engine::Routine CountdownController::pulse(engine::Ref<engine::SceneObject> picture) {
  if (!picture) co_return;
  const glm::vec3 from = picture->transform().localScale();
  const glm::vec3 to(pulseScale);
  float elapsed = 0.0f;
  while (elapsed < pulseSeconds) {
    // Looked up again in each frame, since the picture can be destroyed while the routine waits.
    // Halfway, at 0.5 s, a scale of 1 has become 1 + (0.7 - 1) * 0.5 = 0.85.
    engine::SceneObject* shown = picture.get();
    if (shown == nullptr) co_return;
    shown->transform().setLocalScale(from + (to - from) * std::clamp(elapsed / pulseSeconds, 0.0f, 1.0f));
    co_await engine::NextFrame{};
    elapsed += engine().time().deltaTime();
  }
}

}  // namespace race
