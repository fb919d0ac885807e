/*
 * Reads typed values out of property tables and builds the game's questions about rooms and
 * players on top of them. The string, integer and boolean readers return nothing for an unusable
 * value, and the callers choose what that means: a default for the flags, no result for a car
 * choice.
 */
#include "multiplayer/protocol/RoomReading.h"

#include <algorithm>
#include <limits>

#include "multiplayer/protocol/PropertyKeys.h"

namespace multiplayer {

bool isRandomRoom(const rooms::Properties& roomProperties) {
  return roomProperties.contains(RoomProperty::RandomRoom);
}

bool isShownInRoomList(const rooms::RoomInfo& entry) {
  // A random room is kept out even if it also carries a host and a track.
  return !entry.removedFromList && entry.isOpen && entry.playerCount > 0 && !isRandomRoom(entry.properties) &&
         entry.properties.contains(RoomProperty::HostNickname) && entry.properties.contains(RoomProperty::TrackName);
}

std::optional<std::string> stringProperty(const rooms::Properties& properties, const char* key) {
  const std::string* value = rooms::findValue<std::string>(properties, key);
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::optional<int> intProperty(const rooms::Properties& properties, const char* key) {
  const std::int64_t* value = rooms::findValue<std::int64_t>(properties, key);
  // Integers are stored with 64 bits, so the range is checked before narrowing. With a 32-bit int,
  // 3000000000 reads as absent instead of turning into another number.
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<bool> boolProperty(const rooms::Properties& properties, const char* key) {
  const bool* value = rooms::findValue<bool>(properties, key);
  return value ? std::optional<bool>(*value) : std::nullopt;
}

std::optional<double> numberValue(const rooms::Value& value) {
  if (const double* d = std::get_if<double>(&value)) return *d;
  // A sent 3.0 may come back as the integer 3; both forms give 3.0 here.
  if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
  return std::nullopt;
}

bool isReady(const rooms::Player& player) {
  return boolProperty(player.properties, PlayerProperty::IsReady).value_or(false);
}

bool isLoading(const rooms::Player& player) {
  return boolProperty(player.properties, PlayerProperty::IsLoading).value_or(false);
}

bool anyPlayerLoading(const std::vector<rooms::Player>& players) {
  // An empty list gives false, and so does a list where no player has set the loading flag.
  return std::any_of(players.begin(), players.end(), [](const rooms::Player& p) { return isLoading(p); });
}

std::optional<CarChoice> carChoice(const rooms::Player& player) {
  auto caption = stringProperty(player.properties, PlayerProperty::CarCaption);
  auto color = intProperty(player.properties, PlayerProperty::CarColorIndex);
  // Half a choice is no choice: a caption without a colour index gives nothing.
  if (!caption || !color) return std::nullopt;
  return CarChoice{*caption, *color};
}

}  // namespace multiplayer
