#pragma once
// Caps connection attempts per IP address. The transport allocates a peer slot for every connect datagram and
// holds it until the handshake times out, so a flood of them from one address would take every slot; the
// guard looks at each datagram before the transport does and drops connects beyond the address's budget.
#include <enet/enet.h>

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "servers/rooms/TokenBucket.h"

namespace rooms::server {

class ConnectGuard {
 public:
  ConnectGuard(ENetHost* host, double perSecond, int burst, std::function<std::int64_t()> clock);
  ~ConnectGuard();
  ConnectGuard(const ConnectGuard&) = delete;
  ConnectGuard& operator=(const ConnectGuard&) = delete;

  std::uint64_t refused() const { return refused_; }
  // Forgets addresses whose budget is full again, so the table holds only recent senders.
  void prune();

  // True when the datagram is a connect that the sender's budget does not cover.
  bool refuse(const ENetAddress& from, const std::uint8_t* data, std::size_t length);

 private:
  ENetHost* host_;
  double perSecond_;
  int burst_;
  std::function<std::int64_t()> clock_;
  std::unordered_map<std::uint32_t, TokenBucket> budgets_;  // by IPv4 address
  std::uint64_t refused_ = 0;
};

// Whether a datagram opens a connection: addressed to no peer yet, its first command a connect.
bool isConnectDatagram(const std::uint8_t* data, std::size_t length);

}  // namespace rooms::server
