#pragma once
// The transport's keep-alive ping interval for one connection, spread over 500..999 ms by a seed (a peer
// slot, a random number). Connections opened together (a server restart, a load test) would otherwise ping
// together, and every half second the server would send and answer thousands of pings at once.
#include <cstdint>

namespace rooms {

inline std::uint32_t keepAliveIntervalMs(std::uint32_t seed) { return 500 + ((seed * 2654435761u) >> 16) % 500; }

}  // namespace rooms
