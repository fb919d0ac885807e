#pragma once
// When an owner writes its streams: on the server clock's ticks, each room at its own phase. The updates of
// one room then reach the server together and leave in one datagram per receiver, and the rooms of a server
// spread their ticks over the period instead of arriving at once.
#include <cstdint>
#include <string_view>

namespace rooms {

// Times are in microseconds: a client on a millisecond clock writes in the first millisecond of its tick,
// while the phases of many rooms still spread finer than a millisecond.

// FNV-1a of the room name, so every player of the room agrees on the phase without asking anyone.
inline std::int64_t streamPhaseUs(std::string_view roomName, std::int64_t periodUs) {
  std::uint32_t hash = 2166136261u;
  for (char c : roomName) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return static_cast<std::int64_t>(hash % static_cast<std::uint32_t>(periodUs));
}

// The index of the tick that server time `serverUs` falls in; a new index means it is time to write.
inline std::int64_t streamTick(std::int64_t serverUs, std::int64_t phaseUs, std::int64_t periodUs) {
  std::int64_t since = serverUs - phaseUs;
  return since >= 0 ? since / periodUs : -((-since + periodUs - 1) / periodUs);
}

}  // namespace rooms
