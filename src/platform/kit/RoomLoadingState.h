#pragma once
// What the loading screen needs of the room the player is in, so that every player of a room
// enters the race scene together. The game's room adapter implements it over the room client and
// registers it with LoadingScreen::setRoomState; the kit includes nothing of the room client.
namespace kit {

class RoomLoadingState {
 public:
  virtual ~RoomLoadingState() = default;

  virtual bool inRoom() const = 0;
  // Some player of the room still has its loading flag ("il") set.
  virtual bool anyPlayerLoading() const = 0;
  // Writes the local player's loading flag.
  virtual void setLocalPlayerLoading(bool loading) = 0;
  // Seconds between two looks at the other players while one of them is still loading.
  virtual float waitOtherPlayersTime() const = 0;
};

}  // namespace kit
