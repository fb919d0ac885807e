#pragma once
// The local player's result in a room race of the city tracks, for the room's end table: when the
// player's lap count reaches the finish it raises the finish event with the moment on the room's
// shared clock and the race time (game time) since "GO!"; if the scene goes first (the end countdown ran out,
// or the player left the race) it raises that the car ran out of time. Once per race; nothing in
// single player.
#include <optional>

#include "platform/engine/Behaviour.h"

namespace race {

class RoomLapFinish final : public engine::Behaviour {
 public:
  void update() override;
  void onDestroy() override;

 private:
  bool inRoomRace();
  void report(bool completed);

  std::optional<double> goAt_;  // game time of "GO!"
  bool reported_ = false;
};

}  // namespace race
