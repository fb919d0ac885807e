#pragma once
// Reading the game's properties back from rooms, lobby entries and players. A key that is absent or
// holds another type reads as absent.
#include <optional>
#include <string>
#include <vector>

#include "platform/rooms/client/RoomTypes.h"

namespace multiplayer {

// The key's presence marks a random room; its value is never looked at.
bool isRandomRoom(const rooms::Properties& roomProperties);
// The room list shows normal rooms that are open, have players and carry a host and a track.
bool isShownInRoomList(const rooms::RoomInfo& entry);

std::optional<std::string> stringProperty(const rooms::Properties& properties, const char* key);
std::optional<int> intProperty(const rooms::Properties& properties, const char* key);
std::optional<bool> boolProperty(const rooms::Properties& properties, const char* key);

// A number however it travelled: the wire gives a whole float back as an integer.
std::optional<double> numberValue(const rooms::Value& value);

// A player without "ir" is not ready; one without "il" is not loading.
bool isReady(const rooms::Player& player);
bool isLoading(const rooms::Player& player);
bool anyPlayerLoading(const std::vector<rooms::Player>& players);

// The player's car choice: "cn" and "cci", both present.
struct CarChoice {
  std::string caption;
  int colorIndex = 0;
};
std::optional<CarChoice> carChoice(const rooms::Player& player);

}  // namespace multiplayer
