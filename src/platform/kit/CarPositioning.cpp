/*
 * Turns a car's world position into signed progress along the looped track, and derives laps from
 * it. follow and relocate add the signed step from lastDistance_, so each leaves that and segment_
 * up to date for the next call.
 */
#include "platform/kit/CarPositioning.h"

#include <cmath>

#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"
#include "platform/kit/TrackPath.h"

namespace kit {

void CarPositioning::begin(const TrackPath& path, glm::vec3 position) {
  const TrackPath::Projection at = path.project(position);
  tracking_ = true;
  segment_ = at.segment;
  lastDistance_ = at.distance;
  lateral_ = at.lateral;
  // On a 1000 m loop a car starting at 990 m gets -10, so its first crossing of the line completes
  // no lap.
  progress_ = path.delta(0.0f, at.distance);
  lapsCompleted_ = 0;
}

int CarPositioning::follow(const TrackPath& path, glm::vec3 position) {
  if (!tracking_) {
    begin(path, position);
    return 0;
  }
  const TrackPath::Projection at = path.project(position, segment_, kFollowWindow);
  progress_ += path.delta(lastDistance_, at.distance);
  lastDistance_ = at.distance;
  segment_ = at.segment;
  lateral_ = at.lateral;
  const int laps = static_cast<int>(std::floor(progress_ / path.length()));
  // Backing over the line lowers progress_ but not the count, so crossing it again earns no second
  // lap.
  if (laps <= lapsCompleted_) return 0;
  const int gained = laps - lapsCompleted_;
  lapsCompleted_ = laps;
  return gained;
}

void CarPositioning::relocate(const TrackPath& path, glm::vec3 position) {
  if (!tracking_) {
    begin(path, position);
    return;
  }
  // The new place is reached along the shortest way from the old one, so a car put back a few
  // metres keeps its laps.
  const TrackPath::Projection at = path.project(position, segment_, path.segmentCount() / 2);
  // No laps are counted here; if this move completes one, the next follow reports it.
  progress_ += path.delta(lastDistance_, at.distance);
  lastDistance_ = at.distance;
  segment_ = at.segment;
  lateral_ = at.lateral;
}

void CarPositioning::finishRace() {
  if (finished_) return;
  // Set before the actions run, so a subscriber that calls finishRace again returns at once.
  finished_ = true;
  finishRace_.invoke();
  RaceState* race = currentRace();
  if (race == nullptr || !car || race->playerCar() != car) return;
  if (race->isRoomRace()) {
    race->sendFinishEvent();
  } else {
    race->endGameAction().invoke();
  }
}

void CarPositioning::forceFinish() {
  if (drivenHere) {
    finishRace();
  } else {
    // Only the flag changes here; finishRace_ is not raised.
    finished_ = true;
  }
}

}  // namespace kit
