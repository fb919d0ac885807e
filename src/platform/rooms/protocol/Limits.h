#pragma once
// What a client may send. The server checks every message against these before it touches any state.
#include <cstddef>

namespace rooms::limits {

inline constexpr std::size_t MaxClientMessageBytes = 8 * 1024;
inline constexpr std::size_t MaxServerMessageBytes = 4 * 1024 * 1024;
inline constexpr std::size_t MaxStringBytes = 512;
inline constexpr std::size_t MaxNameBytes = 128;        // room, template, method, level names
inline constexpr std::size_t MaxNicknameBytes = 64;
inline constexpr std::size_t MaxTicketBytes = 1024;
inline constexpr std::size_t MaxRoomRules = 64;        // master-only event codes, and owner-only call names, per room
inline constexpr std::size_t MaxRoomListPageBytes = 64 * 1024;  // one page of the lobby list, encoded
inline constexpr std::size_t MaxKeyBytes = 64;
inline constexpr std::size_t MaxPropertiesPerWrite = 32;
inline constexpr std::size_t MaxPropertiesPerOwner = 64;  // per player and per room
inline constexpr std::size_t MaxArguments = 16;
inline constexpr std::size_t MaxStreamPayloadBytes = 1024;
inline constexpr int MaxPlayersPerRoom = 64;
inline constexpr int MaxViewsPerActor = 64;          // network objects one player may own at a time

}  // namespace rooms::limits
