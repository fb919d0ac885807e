/*
 * Collects finish events into one row per player and sorts them only when asked. Events come in
 * through the race link, nicknames and the fallback time from the room service, and a scene
 * listener empties the table when a race scene loads. Both registrations last exactly as long as
 * the table.
 */
#include "multiplayer/session/RoomFinishTable.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/Engine.h"
#include "platform/rooms/client/RoomService.h"
#include "race/GameController.h"

namespace multiplayer {

RoomFinishTable::RoomFinishTable(engine::Engine& engine, rooms::RoomService& service, race::RoomRace& race)
    : engine_(engine), service_(service), race_(race) {
  race_.addListener(*this);
  sceneListener_ = engine_.scenes().addSceneLoadedListener([this](engine::Scene&, engine::LoadSceneMode) {
    if (engine_.findObjectOfType<race::GameController>(true) != nullptr) clear();
  });
}

RoomFinishTable::~RoomFinishTable() {
  engine_.scenes().removeSceneLoadedListener(sceneListener_);
  race_.removeListener(*this);
}

void RoomFinishTable::onFinishEvent(int senderActor, const std::optional<kit::FinishReport>& report) {
  // A repeated event from the same actor is dropped, so a later result cannot replace the first.
  if (std::any_of(rows_.begin(), rows_.end(), [&](const Row& row) { return row.actor == senderActor; })) return;
  Row row;
  row.actor = senderActor;
  for (const rooms::Player& player : service_.playerList()) {
    if (player.actorNumber == senderActor) row.nickname = player.nickname;
  }
  if (report) {
    row.report = *report;
  } else {
    // The older form says nothing but that the sender finished: now is the best guess.
    row.report.atMs = service_.serverTimeMs();
  }
  // Overwrites whatever the report carried, so equal times rank by actor number: actors 3 and 1
  // both at 5000 ms come out as 1, 3.
  row.report.tieBreak = senderActor;
  rows_.push_back(std::move(row));
}

std::vector<RoomFinishTable::Row> RoomFinishTable::rows() const {
  std::vector<Row> sorted = rows_;
  std::sort(sorted.begin(), sorted.end(), [](const Row& a, const Row& b) {
    if (a.report.completed != b.report.completed) return a.report.completed;
    if (!a.report.completed) return a.actor < b.actor;
    return std::tie(a.report.atMs, a.report.tieBreak) < std::tie(b.report.atMs, b.report.tieBreak);
  });
  return sorted;
}

bool RoomFinishTable::complete() const {
  const std::vector<int> actors = race_.actorNumbers();
  // Without this, all_of over no players would call an empty room complete.
  if (actors.empty()) return false;
  return std::all_of(actors.begin(), actors.end(), [this](int actor) {
    return std::any_of(rows_.begin(), rows_.end(), [actor](const Row& row) { return row.actor == actor; });
  });
}

}  // namespace multiplayer
