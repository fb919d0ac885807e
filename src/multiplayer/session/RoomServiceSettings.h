#pragma once
// The game's settings of its room client, from the "RoomService" section of the root settings
// asset; every field is optional:
//   {"AppId": "racing", "AppVersion": "1.0", "SerializationRate": 15}
// The regions are the player's (the command line or the settings file); with none the game runs a
// room server of its own (see LocalRoomServer).
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/rooms/client/RoomTypes.h"

namespace multiplayer {

inline constexpr const char* RoomServiceSection = "RoomService";

// No regions. Bad data is a kit::DataError naming the entry.
rooms::ClientSettings roomClientSettings(const nlohmann::json* section);

// "HOST:PORT" as the one region `token`; nothing (and why in `error`) for other text.
std::optional<rooms::RegionAddress> parseRoomsAddress(const std::string& text, const std::string& token,
                                                      std::string& error);

}  // namespace multiplayer
