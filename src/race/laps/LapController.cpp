#include "race/laps/LapController.h"

#include <string>

#include "foundation/SceneCatalogue.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "race/laps/LapCheckmanager.h"
#include "race/laps/LapClock.h"
#include "race/laps/LapTrack.h"

namespace race {
namespace {

void setText(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (engine::ui::Text* shown = text.get()) shown->setText(std::move(value));
}

std::string textOf(const engine::Ref<engine::ui::Text>& text) {
  const engine::ui::Text* shown = text.get();
  return shown != nullptr ? shown->text() : std::string();
}

}  // namespace

void LapController::start() {
  engine().log().warning("Stat count  lap Counter" + std::to_string(LapCounter));
  // A race starts from lap 0 whatever way the last one was left: the results' back button keeps
  // the count, and a count carried in would finish the new race early or never.
  LapCounter = 0;
  timerIsRunning = false;
  LapCountCheck = true;
}

void LapController::update() {
  if (!timerIsRunning) return;
  if (advanceClock(timeRemaining, timerIsRunning, engine().time().deltaTime(), engine().log())) {
    setText(timeText, lapTimeText(timeRemaining));
  }
}

void LapController::onTriggerEnter(engine::Collider& other) {
  // Runs before the tag test, so anything entering the trigger refreshes this label.
  setText(DisplayLap, std::to_string(LapCounter));
  if (!laptrack::isRacingCar(other)) return;
  // The local player's car, in either mode. It clears IsLapCompleted, so the single-player count
  // below never counts the same crossing again.
  if (laptrack::isLocalPlayersCar(other) && LapCountCheck && LapCheckmanager::IsLapCompleted) {
    LapCheckmanager::IsLapCompleted = false;
    countLap();
  }
  if (!laptrack::isSinglePlayer(engine())) return;
  // Single player counts any racing car.
  if (LapCountCheck && LapCheckmanager::IsLapCompleted) {
    LapCheckmanager::IsLapCompleted = false;
    // Stays false until the checkpoint's arm() sets it again.
    LapCountCheck = false;
    countLap();
  }
  // Also on later crossings at three: the results scene replaces this one, and its routines with it,
  // so the first finish is the one that loads it.
  if (LapCounter == lapsToFinish) startRoutine(finish());
}

void LapController::countLap() {
  ++LapCounter;
  engine::setShown(LapBat, true);
  if (engine::SceneObject* counter = engine().find(foundation::objectNames::LapCountText)) {
    if (auto* text = counter->getComponent<engine::ui::Text>()) text->setText(std::to_string(LapCounter));
  }
  // Must follow the increment, since recordLapTime picks the label from the new count.
  recordLapTime();
  startRoutine(banner(bannerSeconds));
}

void LapController::recordLapTime() {
  // The first lap goes to Lap1Timer, the second to Lap2Timer, and any other count to Lap3Timer.
  const engine::Ref<engine::ui::Text>* record = LapCounter == 1 ? &Lap1Timer : LapCounter == 2 ? &Lap2Timer : &Lap3Timer;
  // Copies the text on display, not timeRemaining, so the record keeps the lap display's
  // one-second lead.
  setText(*record, textOf(timeText));
  if (LapCounter == 1 || LapCounter == 2) timeRemaining = 0.0f;
}

engine::Routine LapController::banner(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  engine::setShown(LapBat, false);
}

engine::Routine LapController::finish() {
  // These children are picked by position, so reordering them under their canvas changes what is
  // hidden or shown here.
  engine::setShown(laptrack::childOf(engine(), foundation::objectNames::Canvas, 4), false);
  engine::setShown(laptrack::childOf(engine(), foundation::objectNames::Canvas, 2), true);
  engine::setShown(laptrack::childOf(engine(), foundation::objectNames::DriftStatisticsCanvas, 1), true);
  // Waits with the finish screens up before the results scene replaces this one.
  co_await engine::WaitForSeconds{finishSeconds};
  engine().scenes().loadScene(foundation::scenes::LeaderBoard);
}

}  // namespace race
