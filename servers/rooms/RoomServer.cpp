#include "servers/rooms/RoomServer.h"

#include <enet/enet.h>
#include <poll.h>

#include <chrono>
#include <vector>

#include "platform/rooms/protocol/Codec.h"
#include "platform/rooms/protocol/ErrorCodes.h"
#include "platform/rooms/protocol/KeepAlive.h"
#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/LinkTolerance.h"
#include "platform/rooms/protocol/ProtocolVersion.h"
#include "platform/rooms/protocol/SessionCipher.h"
#include "servers/rooms/ConnectGuard.h"
#include "servers/rooms/HeapTrim.h"
#include "servers/rooms/ServerCore.h"
#include "servers/rooms/SocketBatch.h"

namespace rooms::server {
namespace {

std::string addressText(const ENetAddress& address) {
  char host[64] = "?";
  enet_address_get_host_ip(&address, host, sizeof host);
  return std::string(host) + ":" + std::to_string(address.port);
}

// The transport keeps one packet maximum for both ways. What a client may send is a client message, sealed;
// what the server sends may be larger (a room's whole state on joining), so sends lift it for their call.
constexpr std::size_t IncomingMaximum = limits::MaxClientMessageBytes + SessionCipher::Overhead;
constexpr std::size_t OutgoingMaximum = limits::MaxServerMessageBytes + SessionCipher::Overhead;

// A steady clock does not jump when the system time is changed, so deadlines and intervals stay
// correct.
std::int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// ENet behind the Outbox: one encode per message, sealed for each receiver with its own keys.
struct RoomServer::Transport final : Outbox {
  ENetHost* host = nullptr;
  std::unique_ptr<SocketBatch> batch;  // the host socket's datagrams, sent at the end of each service
  std::unique_ptr<ConnectGuard> guard;
  ServerStats& stats;
  std::vector<std::uint8_t> buffer, sealed;

  explicit Transport(ServerStats& s) : stats(s) {}
  ~Transport() override {
    guard.reset();
    batch.reset();
    if (host) enet_host_destroy(host);
  }

  static ENetPeer* peerOf(Session& s) { return static_cast<ENetPeer*>(s.link); }

  // Sends what `buffer` holds.
  void sendBuffer(Session& to, int channel, bool reliable) {
    std::span<const std::uint8_t> bytes = buffer;
    if (to.cipher) {
      to.cipher->seal(channel, buffer, sealed);
      bytes = sealed;
    }
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    host->maximumPacketSize = OutgoingMaximum;
    int result = enet_peer_send(peerOf(to), static_cast<enet_uint8>(channel), p);
    host->maximumPacketSize = IncomingMaximum;
    if (result == 0) {
      stats.messagesOut++;
      stats.bytesOut += buffer.size();
    } else {
      enet_packet_destroy(p);
    }
  }

  void send(Session& to, const ServerMessage& message) override {
    if (to.closing) return;
    encode(message, buffer);
    sendBuffer(to, ReliableChannel, true);
  }

  void sendToAll(std::span<Session* const> to, const Session* except, const ServerMessage& message,
                 bool reliable) override {
    bool encoded = false;
    for (Session* s : to) {
      if (s == except || s->closing) continue;
      if (!encoded) encode(message, buffer);
      encoded = true;
      sendBuffer(*s, reliable ? ReliableChannel : StreamChannel, reliable);
    }
  }

  void close(Session& session, int cause, const std::string& message) override {
    send(session, Goodbye{cause, message});
    // Unlike an immediate disconnect, this lets the queued goodbye go out first. The cause also
    // travels as ENet's disconnect data.
    enet_peer_disconnect_later(peerOf(session), static_cast<enet_uint32>(cause));
  }
};

RoomServer::RoomServer(ServerConfig config, std::function<std::int64_t()> clock)
    : config_(std::move(config)), clock_(std::move(clock)) {
  if (!clock_) {
    // The start time is captured at construction, so the default clock counts from about 0 rather
    // than from the system's boot.
    std::int64_t start = steadyMs();
    clock_ = [start] { return steadyMs() - start; };
  }
}

RoomServer::~RoomServer() {
  // The core holds a reference to the transport, so it must be destroyed first.
  core_.reset();
  transport_.reset();
}

std::optional<std::string> RoomServer::start() {
  if (auto error = validateForStart(config_)) return error;
  if (enet_initialize() != 0) return std::string("the UDP transport failed to initialise");
  ENetAddress address{};
  if (enet_address_set_host(&address, config_.listenHost.c_str()) != 0) {
    return "cannot resolve listen host \"" + config_.listenHost + "\"";
  }
  address.port = config_.listenPort;
  transport_ = std::make_unique<Transport>(stats_);
  transport_->host = enet_host_create(&address, static_cast<std::size_t>(config_.maxPeers), ChannelCount, 0, 0);
  if (!transport_->host) {
    return "cannot listen on " + config_.listenHost + ":" + std::to_string(config_.listenPort) +
           " (address in use or not local)";
  }
  // Nothing waits in the transport beyond what the protocol needs: a client message at most, a few small
  // ones waiting for an earlier one, and a bounded number of connections per address.
  transport_->host->maximumPacketSize = IncomingMaximum;
  transport_->host->maximumWaitingData = static_cast<std::size_t>(config_.maxWaitingBytes);
  transport_->host->duplicatePeers = static_cast<std::size_t>(config_.maxPeersPerAddress);
  transport_->guard = std::make_unique<ConnectGuard>(transport_->host, config_.connectsPerSecondPerAddress,
                                                     config_.connectBurstPerAddress, clock_);
  // Room for bursts: a full server receives tens of thousands of updates a second.
  enet_socket_set_option(transport_->host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
  enet_socket_set_option(transport_->host->socket, ENET_SOCKOPT_SNDBUF, 4 << 20);
  ENetAddress bound{};
  enet_socket_get_address(transport_->host->socket, &bound);
  port_ = bound.port;
  transport_->batch = std::make_unique<SocketBatch>(transport_->host->socket);
  core_ = std::make_unique<ServerCore>(config_, *transport_, log_, stats_, clock_);
  heapTrim_ = std::make_unique<HeapTrim>();
  log_.info("serving region \"" + config_.region + "\" for \"" + config_.appId + "\" version \"" +
            config_.appVersion + "\" on " + config_.listenHost + ":" + std::to_string(port_));
  return std::nullopt;
}

void RoomServer::serviceOnce(int timeoutMs) {
  // The wait is ours, not the transport's: datagrams already taken from the kernel in a batch do not wake a
  // wait on the socket.
  if (timeoutMs > 0 && !transport_->batch->holdsReceived()) {
    pollfd socket{transport_->host->socket, POLLIN, 0};
    poll(&socket, 1, timeoutMs);
  }
  capRetransmitWaits();
  ENetEvent event;
  int result = enet_host_service(transport_->host, &event, 0);
  while (result > 0) {
    auto* session = static_cast<Session*>(event.peer->data);
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        // Streams are dropped by our budgets, never by the transport's guess at congestion.
        enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                     ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
        enet_peer_ping_interval(event.peer, keepAliveIntervalMs(event.peer->incomingPeerID));
        tolerateLossyLine(event.peer);
        event.peer->data = &core_->connect(event.peer, addressText(event.peer->address));
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE:
        if (session) {
          session->roundTripMs = static_cast<int>(event.peer->roundTripTime);
          core_->receive(*session, event.channelID, {event.packet->data, event.packet->dataLength});
        }
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (session) core_->disconnect(*session);
        event.peer->data = nullptr;
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
    result = enet_host_check_events(transport_->host, &event);
  }
  if (result < 0) log_.error("the UDP transport failed while servicing");
  core_->tick();
  transport_->batch->flush();
  stats_.connectsRefused = transport_->guard->refused();
  if (clock_() - lastPruneMs_ >= 1000) {
    lastPruneMs_ = clock_();
    transport_->guard->prune();
    heapTrim_->observe(core_->sessionCount());
  }
}

void RoomServer::capRetransmitWaits() {
  // A tenth of a second late on a wait of a second is close enough, and spares a walk over every peer on
  // every pass.
  const std::int64_t now = clock_();
  if (now - lastCapMs_ < 100) return;
  lastCapMs_ = now;
  ENetHost* host = transport_->host;
  for (ENetPeer* peer = host->peers; peer < host->peers + host->peerCount; ++peer) {
    if (peer->state == ENET_PEER_STATE_CONNECTED) rooms::capRetransmitWaits(peer);
  }
}

void RoomServer::run(const std::function<bool()>& stopRequested) {
  // Multiplied before the cast, so fractions of a second survive: 0.5 becomes 500 ms.
  auto every = static_cast<std::int64_t>(config_.statsEverySeconds * 1000);
  std::int64_t nextStats = steadyMs() + every;
  // Waiting in the kernel costs a wake-up of up to several milliseconds on a busy machine; a server with a
  // core of its own can poll instead.
  const int waitMs = config_.busyPoll ? 0 : 5;
  while (!stopRequested()) {
    serviceOnce(waitMs);
    if (steadyMs() >= nextStats) {
      logStats();
      // Steps from the planned time, not from now, so delays do not add up: a line due at 10000
      // and written at 10004 is followed by one due at 20000. After a long stall the missed lines
      // are written one per pass.
      nextStats += every;
    }
  }
}

void RoomServer::stop(const std::string& message) {
  log_.info("stopping: " + message);
  // This only queues the goodbyes. Sessions disappear as their disconnect events arrive in
  // serviceOnce(), so the loop below ends when all have gone or the grace time is over.
  core_->closeAll(error::ServerShutdown, message);
  std::int64_t deadline = steadyMs() + config_.shutdownGraceMs;
  while (core_->sessionCount() > 0 && steadyMs() < deadline) serviceOnce(10);
  // The host is flushed before the batch, so that whatever ENet still has queued leaves with the
  // last datagrams.
  enet_host_flush(transport_->host);
  transport_->batch->flush();
  logStats();
}

// core_ is created last in start(), so before a successful start the count is 0.
std::size_t RoomServer::peerCount() const { return core_ ? core_->sessionCount() : 0; }
std::size_t RoomServer::roomCount() const { return core_ ? core_->roomCount() : 0; }

void RoomServer::logStats() {
  // The batch keeps its own counters, which replace the old values in stats_ just before
  // formatting; between two stats lines, stats() shows the values copied last.
  if (transport_ && transport_->batch) {
    stats_.datagramsIn = transport_->batch->received();
    stats_.datagramsOut = transport_->batch->sent();
    stats_.socketDrops = transport_->batch->dropped();
  }
  log_.info(formatStats(stats_, peerCount(), roomCount()));
}

}  // namespace rooms::server
