#pragma once

namespace rooms {

// Raised whenever a message changes shape; a server refuses a client that speaks another version.
inline constexpr int ProtocolVersion = 2;

// ENet channels: room traffic is reliable and ordered, state streams unreliable and sequenced.
inline constexpr int ReliableChannel = 0;
inline constexpr int StreamChannel = 1;
inline constexpr int ChannelCount = 2;

// Network view ids carry their owner: actor * ViewIdsPerActor + n, with n in 1..ViewIdsPerActor-1.
inline constexpr int ViewIdsPerActor = 1000;

}  // namespace rooms
