/*
 * Runs one ENet host on the loopback address and reaches each server through a ConditionedLink,
 * which stands between the ENet peer and the remote address. service() moves datagrams from the
 * links into ENet, hands events to the handler, then flushes ENet's output back into the links. A
 * target's index in `targets_` is its identity in callbacks, in choose() and in the peer's data
 * pointer. start() comes first, and send() works only after choose().
 */
#include "platform/rooms/client/Transport.h"

#include <enet/enet.h>

#include <limits>

#include "platform/rooms/client/ConditionedLink.h"
#include "platform/rooms/protocol/KeepAlive.h"
#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/LinkTolerance.h"
#include "platform/rooms/protocol/SessionCipher.h"
#include "platform/rooms/protocol/ProtocolVersion.h"

namespace rooms {

struct Transport::Host {
  ENetHost* host = nullptr;
  // The pointer is still null if creating the host failed.
  ~Host() {
    if (host) enet_host_destroy(host);
  }
};

struct Transport::Target {
  ENetPeer* peer = nullptr;
  std::unique_ptr<ConditionedLink> link;
  bool dropped = false;  // not chosen: disconnecting quietly
};

Transport::Transport() = default;

Transport::~Transport() { close(); }

std::string Transport::start(const std::vector<RegionAddress>& targets, const NetworkCondition& condition,
                             std::int64_t nowMs) {
  // Clears earlier targets and the choice, so indexes start again from 0.
  close();
  if (enet_initialize() != 0) return "the UDP transport failed to initialise";
  ENetAddress local{};
  enet_address_set_host_ip(&local, "127.0.0.1");
  host_ = std::make_unique<Host>();
  host_->host = enet_host_create(&local, targets.size(), ChannelCount, 0, 0);
  if (!host_->host) {
    host_.reset();
    return "cannot open the client's UDP socket";
  }
  // The transport's 32 MiB defaults are far beyond the largest server message.
  host_->host->maximumPacketSize = limits::MaxServerMessageBytes + SessionCipher::Overhead;
  host_->host->maximumWaitingData = 2 * host_->host->maximumPacketSize;
  // The socket was bound to port 0, so the system picked the port; the links need the real one.
  ENetAddress self{};
  enet_socket_get_address(host_->host->socket, &self);
  self.host = local.host;
  for (const auto& region : targets) {
    ENetAddress remote{};
    if (enet_address_set_host(&remote, region.host.c_str()) != 0) {
      close();
      return "cannot resolve \"" + region.host + "\" of region \"" + region.token + "\"";
    }
    remote.port = region.port;
    std::string error;
    auto target = std::make_unique<Target>();
    target->link = ConditionedLink::open(remote, self, error);
    if (!target->link) {
      close();
      return error;
    }
    target->link->setCondition(condition);
    target->peer = enet_host_connect(host_->host, &target->link->localAddress(), ChannelCount, 0);
    if (!target->peer) {
      close();
      return "no room for another connection";
    }
    enet_peer_ping_interval(target->peer, keepAliveIntervalMs(self.port));  // the port: different per client
    tolerateLossyLine(target->peer);
    // service() reads this index back from events, so entries may be emptied but never erased from
    // the middle, which would shift later ones.
    target->peer->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(targets_.size()));
    targets_.push_back(std::move(target));
  }
  // Flushing makes ENet emit the connect requests now, so the pump below can pick them up without
  // waiting for the first service().
  enet_host_flush(host_->host);
  for (auto& target : targets_) target->link->pumpToServer(nowMs);
  return {};
}

bool Transport::active() const { return host_ != nullptr; }

void Transport::service(std::int64_t nowMs, const Handler& handler) {
  if (!host_) return;
  for (auto& target : targets_) {
    if (!target) continue;
    target->link->pumpFromServer(nowMs);
    if (target->peer) capRetransmitWaits(target->peer);
  }
  ENetEvent event;
  int result = enet_host_service(host_->host, &event, 0);
  // Handlers may call close(), so `host_` is tested again before it is used.
  while (result > 0 && host_) {
    int index = static_cast<int>(reinterpret_cast<std::intptr_t>(event.peer->data));
    bool known = index >= 0 && index < static_cast<int>(targets_.size()) && targets_[index];
    // A dropped target's events end here: its packet is freed, and the type becomes NONE so that
    // the switch cannot free it twice.
    if (known && targets_[index]->dropped) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) targets_[index].reset();
      known = false;
      event.type = ENET_EVENT_TYPE_NONE;
    }
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        if (known) handler.connected(index);
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        if (known) handler.received(index, event.channelID, {event.packet->data, event.packet->dataLength});
        // The handler's span points into this packet, so it must copy whatever it keeps.
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (known) {
          // Cleared before the callback, so a send() from inside it returns false instead of using
          // a dead peer.
          targets_[index]->peer = nullptr;
          handler.disconnected(index);
        }
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
    if (!host_) return;  // a handler closed the transport
    // Takes only events already queued, without reading the socket again.
    result = enet_host_check_events(host_->host, &event);
  }
  if (!host_) return;
  enet_host_flush(host_->host);
  for (auto& target : targets_) {
    if (target) target->link->pumpToServer(nowMs);
  }
}

void Transport::choose(int index) {
  chosen_ = index;
  for (int i = 0; i < static_cast<int>(targets_.size()); ++i) {
    if (i == index || !targets_[i]) continue;
    // The entry stays, marked, so that service() can swallow its late events.
    targets_[i]->dropped = true;
    if (targets_[i]->peer) enet_peer_disconnect(targets_[i]->peer, 0);
  }
}

bool Transport::send(std::span<const std::uint8_t> bytes, bool reliable) {
  if (!host_ || chosen_ < 0 || !targets_[chosen_] || !targets_[chosen_]->peer) return false;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet owns the packet once this succeeds; on failure it is still ours to free. Success means
  // queued: the bytes leave with the flush in service().
  if (enet_peer_send(targets_[chosen_]->peer, reliable ? ReliableChannel : StreamChannel, packet) != 0) {
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

// Only queues the notices, so service() must keep running for them to go out and for the
// disconnected callbacks to come.
void Transport::disconnect() {
  if (!host_) return;
  for (auto& target : targets_) {
    if (target && target->peer) enet_peer_disconnect(target->peer, 0);
  }
}

void Transport::close() {
  // Tell each server at once, so it does not wait for a timeout to free the slot; held datagrams go too.
  constexpr std::int64_t everythingDue = std::numeric_limits<std::int64_t>::max() / 2;
  for (auto& target : targets_) {
    if (!target) continue;
    if (target->peer) {
      enet_peer_disconnect_now(target->peer, 0);
      target->link->pumpToServer(everythingDue);
    }
    // Read before the links are destroyed below, so the total survives a restart.
    dropped_ += target->link->droppedCount();
  }
  targets_.clear();
  host_.reset();
  chosen_ = -1;
}

int Transport::roundTripMs() const {
  if (!host_ || chosen_ < 0 || !targets_[chosen_] || !targets_[chosen_]->peer) return 0;
  return static_cast<int>(targets_[chosen_]->peer->roundTripTime);
}

std::uint64_t Transport::droppedDatagrams() const {
  // Counts from closed links plus the live ones: 3 carried over and links at 2 and 1 give 6.
  std::uint64_t total = dropped_;
  for (const auto& target : targets_) {
    if (target) total += target->link->droppedCount();
  }
  return total;
}

// Reaches only the current targets; start() takes its own condition for new ones.
void Transport::setCondition(const NetworkCondition& condition) {
  for (auto& target : targets_) {
    if (target) target->link->setCondition(condition);
  }
}

}  // namespace rooms
