/*
 * Turns a snapshot of the counters into one line of space-separated key=value pairs, with the
 * values in plain decimal. The peer and room counts come from the caller, since ServerStats does
 * not hold them.
 */
#include "servers/rooms/ServerStats.h"

namespace rooms::server {

// The drops value sums counters that are also printed on their own: unopened=2, malformed=1 and
// socket_drops=3 alone give drops=6. Refused connections stay out of it.
std::string formatStats(const ServerStats& s, std::size_t peers, std::size_t rooms) {
  return "stats peers=" + std::to_string(peers) + " rooms=" + std::to_string(rooms) +
         " messages_in=" + std::to_string(s.messagesIn) + " messages_out=" + std::to_string(s.messagesOut) +
         " bytes_in=" + std::to_string(s.bytesIn) + " bytes_out=" + std::to_string(s.bytesOut) +
         " drops=" + std::to_string(s.drops()) + " unopened=" + std::to_string(s.unopened) + " malformed=" + std::to_string(s.malformed) +
         " rate_limited=" + std::to_string(s.rateLimited) + " not_allowed=" + std::to_string(s.notAllowed) +
         " datagrams_in=" + std::to_string(s.datagramsIn) + " datagrams_out=" + std::to_string(s.datagramsOut) +
         " socket_drops=" + std::to_string(s.socketDrops) + " connects_refused=" + std::to_string(s.connectsRefused);
}

}  // namespace rooms::server
