/*
 * Makes room names and the options for normal and random-match rooms. The marker set by
 * randomRoomOptions is the one randomMatchFilter looks for, so the two must change together.
 */
#include "multiplayer/protocol/RoomOptionsFor.h"

#include <array>
#include <random>

#include "multiplayer/protocol/PropertyKeys.h"

namespace multiplayer {

std::string newRoomName(const std::function<std::uint32_t()>& random) {
  std::random_device device;
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t word = random ? random() : device();
    // Each word is split lowest byte first: 0x04030201 fills four bytes with 01, 02, 03, 04.
    for (std::size_t b = 0; b < 4; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
  }
  // The low four bits stay random: 0xAB becomes 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  // The low six bits stay random: 0xFF becomes 0xBF.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
  static constexpr char hex[] = "0123456789abcdef";
  std::string name;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before these bytes group the 32 digits as 8-4-4-4-12, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) name += '-';
    name += hex[bytes[i] >> 4];
    name += hex[bytes[i] & 0x0F];
  }
  return name;
}

rooms::RoomOptions normalRoomOptions(const std::string& hostNickname, const std::string& firstTrackName,
                                     int maxPlayers) {
  rooms::RoomOptions options;
  options.isVisible = true;
  options.isOpen = true;
  options.maxPlayers = maxPlayers;
  options.customProperties = {{RoomProperty::HostNickname, hostNickname}, {RoomProperty::TrackName, firstTrackName}};
  // Both keys must be listed for the lobby, because isShownInRoomList rejects an entry that lacks
  // either.
  options.lobbyProperties = {RoomProperty::HostNickname, RoomProperty::TrackName};
  return options;
}

rooms::RoomOptions randomRoomOptions(int maxPlayers) {
  rooms::RoomOptions options;
  options.isVisible = true;
  options.isOpen = true;
  options.maxPlayers = maxPlayers;
  options.customProperties = {{RoomProperty::RandomRoom, true}};
  options.lobbyProperties = {RoomProperty::RandomRoom};
  return options;
}

RandomMatchFilter randomMatchFilter() { return {{{RoomProperty::RandomRoom, true}}, 0}; }

}  // namespace multiplayer
