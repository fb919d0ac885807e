#pragma once
// The counters the server reports in its periodic "stats" line.
#include <cstdint>
#include <string>

namespace rooms::server {

struct ServerStats {
  std::uint64_t messagesIn = 0;
  std::uint64_t messagesOut = 0;  // one per receiver
  std::uint64_t bytesIn = 0;
  std::uint64_t bytesOut = 0;
  std::uint64_t unopened = 0;     // sealed packets that failed to open: tampered, replayed or forged
  std::uint64_t malformed = 0;    // undecodable packets
  std::uint64_t rateLimited = 0;  // over a connection's message budget
  std::uint64_t notAllowed = 0;   // stream writes the sender may not make
  std::uint64_t datagramsIn = 0;  // on the socket, transport traffic included
  std::uint64_t datagramsOut = 0;
  std::uint64_t socketDrops = 0;  // datagrams the kernel refused or that were too long to receive
  std::uint64_t connectsRefused = 0;  // connection attempts over their address's budget

  std::uint64_t drops() const { return unopened + malformed + rateLimited + notAllowed + socketDrops; }
};

std::string formatStats(const ServerStats& stats, std::size_t peers, std::size_t rooms);

}  // namespace rooms::server
