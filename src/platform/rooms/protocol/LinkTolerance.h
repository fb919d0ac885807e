#pragma once
// How much loss and silence a connection weathers before the transport calls it lost; the same on both
// ends.
//
// The transport doubles a reliable packet's retransmission wait after every loss and, by default, drops
// the connection once one packet went unacknowledged six times in a row. On a line that loses a fifth of
// the datagrams each way a round trip fails one time in three, so among the thousands of reliable packets
// of a long session one such run is likely: the connection was cut although the line worked. A device
// that stalls for a scene load makes it worse: the other end's waits double through the stall.
// So the wait stops growing at a second (or twice the round trip on a slower line) and a connection is
// lost only after LostAfterMs without any acknowledgement: a dead line or a stopped program.
#include <enet/enet.h>

#include <algorithm>
#include <cstdint>

namespace rooms {

inline constexpr std::uint32_t LostAfterMs = 20000;
inline constexpr std::uint32_t RetransmitWaitCapMs = 1000;

// Once per connection, when it is made.
inline void tolerateLossyLine(ENetPeer* peer) { enet_peer_timeout(peer, 0, LostAfterMs, LostAfterMs); }

// Before the transport is serviced: takes the doubling back to the cap for every reliable packet of the
// connection, sent or waiting to be sent again, and brings the next retransmission check forward to match.
inline void capRetransmitWaits(ENetPeer* peer) {
  const std::uint32_t cap = std::max(RetransmitWaitCapMs, 2 * peer->roundTripTime);
  for (ENetList* list : {&peer->sentReliableCommands, &peer->outgoingCommands}) {
    for (ENetListIterator it = enet_list_begin(list); it != enet_list_end(list); it = enet_list_next(it)) {
      auto* command = reinterpret_cast<ENetOutgoingCommand*>(it);
      command->roundTripTimeout = std::min(command->roundTripTimeout, cap);
    }
  }
  if (enet_list_empty(&peer->sentReliableCommands)) return;
  const auto* first = reinterpret_cast<const ENetOutgoingCommand*>(enet_list_begin(&peer->sentReliableCommands));
  const std::uint32_t due = first->sentTime + first->roundTripTimeout;
  if (static_cast<std::int32_t>(due - peer->nextTimeout) < 0) peer->nextTimeout = due;  // the clock wraps
}

}  // namespace rooms
