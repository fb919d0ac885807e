/*
 * Intercepts a host's incoming datagrams and charges each connect to its source address. The
 * callback finds the guard registered for the host, which classifies the datagram and takes from
 * that address's bucket; other datagrams pass uncharged. The registry's two vectors share one
 * mutex and must stay aligned by index.
 */
#include "servers/rooms/ConnectGuard.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace rooms::server {
namespace {

// The transport's intercept callback has no user pointer: guards are found by their host.
std::mutex guardsMutex;
std::vector<ConnectGuard*> guards;
std::vector<ENetHost*> guardedHosts;

int intercept(ENetHost* host, ENetEvent*) {
  ConnectGuard* guard = nullptr;
  {
    std::lock_guard lock(guardsMutex);
    auto it = std::find(guardedHosts.begin(), guardedHosts.end(), host);
    if (it != guardedHosts.end()) guard = guards[static_cast<std::size_t>(it - guardedHosts.begin())];
  }
  if (!guard) return 0;
  return guard->refuse(host->receivedAddress, host->receivedData, host->receivedDataLength) ? 1 : 0;
}

}  // namespace

bool isConnectDatagram(const std::uint8_t* data, std::size_t length) {
  if (length < 2) return false;
  // Example: bytes 8F FF, two of sent time, then 82. The header is 0x8FFF: its low 12 bits are all
  // ones, so no peer yet, and bit 15 puts the command at offset 4, where 0x82 & 0x0F is 2, a
  // connect.
  const unsigned header = static_cast<unsigned>(data[0]) << 8 | data[1];
  if ((header & ENET_PROTOCOL_MAXIMUM_PEER_ID) != ENET_PROTOCOL_MAXIMUM_PEER_ID) return false;
  // A compressed datagram cannot be read by this server (it sets no compressor) and is dropped anyway.
  const std::size_t commandAt = (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
  return length > commandAt && (data[commandAt] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

ConnectGuard::ConnectGuard(ENetHost* host, double perSecond, int burst, std::function<std::int64_t()> clock)
    : host_(host), perSecond_(perSecond), burst_(burst), clock_(std::move(clock)) {
  std::lock_guard lock(guardsMutex);
  guards.push_back(this);
  guardedHosts.push_back(host);
  host->intercept = intercept;
}

// Writes to the host, so the guard must be destroyed before the host is.
ConnectGuard::~ConnectGuard() {
  std::lock_guard lock(guardsMutex);
  host_->intercept = nullptr;
  auto it = std::find(guards.begin(), guards.end(), this);
  // Needs the index from `it`, so it comes before the erase that invalidates that iterator.
  guardedHosts.erase(guardedHosts.begin() + (it - guards.begin()));
  guards.erase(it);
}

bool ConnectGuard::refuse(const ENetAddress& from, const std::uint8_t* data, std::size_t length) {
  if (!isConnectDatagram(data, length)) return false;
  const std::int64_t now = clock_();
  // An address already in the table keeps its bucket, spent tokens included.
  auto [entry, fresh] = budgets_.try_emplace(from.host, perSecond_, burst_, now);
  if (entry->second.take(now)) return false;
  ++refused_;
  return true;
}

void ConnectGuard::prune() {
  const std::int64_t now = clock_();
  std::erase_if(budgets_, [now](const auto& entry) { return entry.second.full(now); });
}

}  // namespace rooms::server
