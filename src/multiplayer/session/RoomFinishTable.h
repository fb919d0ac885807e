#pragma once
// The end table of the room's race as its finish events tell it: each player's first result
// stands, the finished players in the order of their finish moments on the room's shared clock
// (ties by the result's tie break), then those who ran out of time by actor number. Every device
// hears the same events, so every device holds the same table, whatever order or delay they came
// with. It forgets the last race when a race scene (one with a race controller) loads.
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/CarPositioning.h"
#include "race/RoomRace.h"

namespace engine {
class Engine;
}
namespace rooms {
class RoomService;
}

namespace multiplayer {

class RoomFinishTable final : public race::RoomRaceListener {
 public:
  struct Row {
    int actor = 0;
    std::string nickname;
    kit::FinishReport report;
  };

  RoomFinishTable(engine::Engine& engine, rooms::RoomService& service, race::RoomRace& race);
  ~RoomFinishTable() override;
  RoomFinishTable(const RoomFinishTable&) = delete;
  RoomFinishTable& operator=(const RoomFinishTable&) = delete;

  std::vector<Row> rows() const;
  // Every player now in the room has sent a result.
  bool complete() const;
  void clear() { rows_.clear(); }

  void onFinishEvent(int senderActor, const std::optional<kit::FinishReport>& report) override;
  void onDisconnected() override {}

 private:
  engine::Engine& engine_;
  rooms::RoomService& service_;
  race::RoomRace& race_;
  int sceneListener_ = 0;
  std::vector<Row> rows_;  // in arrival order
};

}  // namespace multiplayer
