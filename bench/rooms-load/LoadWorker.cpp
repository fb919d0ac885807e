#include "bench/rooms-load/LoadWorker.h"

#include <enet/enet.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

#include "platform/rooms/client/SigningTicketSource.h"
#include "platform/rooms/client/StreamSchedule.h"
#include "platform/rooms/client/TimeSync.h"
#include "platform/rooms/protocol/Codec.h"
#include "platform/rooms/protocol/KeepAlive.h"
#include "platform/rooms/protocol/ProtocolVersion.h"
#include "platform/rooms/protocol/SessionCipher.h"
#include "platform/tickets/KeyText.h"

namespace rooms::load {

// The load program's threads all read this one steady clock, so a stamp written by one player can
// be subtracted from a reading taken by another.
std::int64_t monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

namespace {

// The payload stands in for a car's state (about the size of position, rotation, velocity and inputs) and
// carries the send time, so the receiver measures the whole trip through the server.
constexpr std::size_t PayloadBytes = 66;

enum class Stage { Connecting, Greeting, WaitingForRoom, Joining, Ready };

struct Player {
  int room = 0;
  int index = 0;  // in its room; 0 creates it
  ENetPeer* peer = nullptr;
  Stage stage = Stage::Connecting;
  int actor = 0;
  std::int64_t helloMs = 0;
  std::int64_t phaseUs = 0;  // of its room's stream ticks
  std::int64_t lastTick = std::numeric_limits<std::int64_t>::min();
  std::int64_t nextSendNs = 0;  // with --unaligned
  ExchangeKeyPair exchange;
  std::optional<SessionCipher> cipher;  // from the welcome on
};

std::int64_t monotonicMs() { return monotonicNs() / 1'000'000; }

}  // namespace

struct LoadWorker::Impl {
  LoadPlan plan;
  std::vector<int> rooms;
  LoadClock& clock;
  WorkerResult& result;
  ENetHost* host = nullptr;
  std::vector<Player> players;
  std::vector<bool> roomCreated;  // by position in `rooms`
  Decoder decoder{serverMessageLimits()};
  ServerMessage incoming;
  std::vector<std::uint8_t> bytes, sealed, opened;
  std::mt19937 random{std::random_device{}()};
  std::size_t connectNext = 0;
  TimeSync serverClock;  // one estimate for the worker: its players share the machine's clock

  Impl(const LoadPlan& p, std::vector<int> r, LoadClock& c, WorkerResult& res)
      : plan(p), rooms(std::move(r)), clock(c), result(res) {}

  ~Impl() {
    if (host) enet_host_destroy(host);
  }

  void send(Player& p, const ClientMessage& message, bool reliable) {
    encode(message, bytes);
    const int channel = reliable ? ReliableChannel : StreamChannel;
    std::span<const std::uint8_t> frame = bytes;
    if (p.cipher) {
      p.cipher->seal(channel, bytes, sealed);
      frame = sealed;
    }
    ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(p.peer, static_cast<enet_uint8>(channel), packet) != 0) enet_packet_destroy(packet);
  }

  void sayHello(Player& p) {
    p.exchange = ExchangeKeyPair::generate();
    p.cipher.reset();
    std::string ticket = signRoomTicket(plan.ticketKey, plan.appId, plan.region, {"load-" + std::to_string(p.room) + "-" + std::to_string(p.index), "load"},
                                        tickets::publicKeyText(p.exchange.publicKey));
    const auto* text = reinterpret_cast<const std::uint8_t*>(ticket.data());
    send(p, Hello{ProtocolVersion, plan.appId, plan.appVersion, "load", Payload{{text, ticket.size()}}}, true);
  }

  std::string roomName(int room) const { return "load-" + plan.runName + "-" + std::to_string(room); }

  bool start() {
    host = enet_host_create(nullptr, rooms.size() * static_cast<std::size_t>(plan.players), ChannelCount, 0, 0);
    if (!host) {
      result.error = "cannot open a UDP host";
      return false;
    }
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, 4 << 20);
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      for (int i = 0; i < plan.players; ++i) {
        Player p;
        p.room = rooms[r];
        p.index = i;
        p.phaseUs = streamPhaseUs(roomName(rooms[r]), 1'000'000 / plan.rate);
        players.push_back(p);
      }
    }
    roomCreated.assign(rooms.size(), false);
    return true;
  }

  // Keeps a few handshakes in flight per worker, so thousands of them do not arrive at once.
  void connectSome() {
    if (connectNext >= players.size()) return;
    int inFlight = 0;
    // Only players still connecting or waiting for their welcome count. With 10 of them in flight,
    // the loop below starts at most 6 more.
    for (std::size_t i = 0; i < connectNext; ++i) {
      if (players[i].stage == Stage::Connecting || players[i].stage == Stage::Greeting) ++inFlight;
    }
    ENetAddress address{};
    enet_address_set_host(&address, plan.host.c_str());
    address.port = plan.port;
    for (; inFlight < 16 && connectNext < players.size(); ++inFlight, ++connectNext) {
      Player& p = players[connectNext];
      p.peer = enet_host_connect(host, &address, ChannelCount, 0);
      if (!p.peer) {
        result.error = "no free peer slot in the load generator";
        return;
      }
      // ENet hands this pointer back with each event. It stays valid because start adds all
      // players before the first connection and the vector does not grow afterwards.
      p.peer->data = &p;
      enet_peer_ping_interval(p.peer, keepAliveIntervalMs(static_cast<std::uint32_t>(random())));
    }
  }

  std::size_t slotOf(int room) const {
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      if (rooms[i] == room) return i;
    }
    // Not reached for a player's own room, since players are made from the same list.
    return 0;
  }

  void onMessage(Player& p, int channel, std::span<const std::uint8_t> packet) {
    if (p.cipher) {
      if (!p.cipher->open(channel, packet, opened)) return;
      packet = opened;
    }
    if (decoder.decode(packet, incoming) != DecodeStatus::Ok) return;
    if (auto* relayed = std::get_if<StreamRelayed>(&incoming)) return onStream(*relayed);
    if (auto* welcome = std::get_if<Welcome>(&incoming)) {
      auto keys = clientSessionKeys(p.exchange, welcome->serverKey.bytes);
      if (!keys) {
        result.error = "the server's welcome holds no usable key";
        return;
      }
      p.cipher.emplace(*keys);
      serverClock.addSample(p.helloMs, welcome->serverTimeMs, monotonicMs());
      p.stage = Stage::WaitingForRoom;
      if (p.index == 0) {
        CreateRoom create;
        create.name = roomName(p.room);
        create.maxPlayers = plan.players;
        send(p, create, true);
        p.stage = Stage::Joining;
      }
    } else if (auto* joined = std::get_if<RoomJoined>(&incoming)) {
      p.actor = joined->actor;
      send(p, Instantiate{p.actor * ViewIdsPerActor + 1, "Car", {}, {}}, true);
      p.stage = Stage::Ready;
      clock.readyPlayers++;
      if (p.index == 0) roomCreated[slotOf(p.room)] = true;
    } else if (auto* failed = std::get_if<OperationFailed>(&incoming)) {
      result.error = "room " + roomName(p.room) + ": " + failed->message;
    } else if (auto* goodbye = std::get_if<Goodbye>(&incoming)) {
      result.error = "the server closed a connection: " + goodbye->message;
    }
  }

  void onStream(const StreamRelayed& m) {
    if (m.payload.bytes.size() != PayloadBytes) return;
    std::int64_t sentNs = 0;
    std::memcpy(&sentNs, m.payload.bytes.data(), sizeof sentNs);
    // The window is judged by send time, as it is when counting sent messages, so both totals
    // cover the same messages even if one arrives after the window closes.
    if (sentNs < clock.measureFromNs.load() || sentNs >= clock.measureUntilNs.load()) return;
    result.delivered++;
    result.latencyUs.push_back(static_cast<std::uint32_t>((monotonicNs() - sentNs) / 1000));
  }

  void joinCreatedRooms() {
    for (Player& p : players) {
      if (p.stage == Stage::WaitingForRoom && roomCreated[slotOf(p.room)]) {
        send(p, JoinRoom{roomName(p.room), ""}, true);
        // Leaving the waiting stage ensures the join request goes out once.
        p.stage = Stage::Joining;
      }
    }
  }

  // Like the room client: a write when the server clock enters the room's next tick.
  bool dueOnTick(Player& p, std::int64_t serverUs) {
    std::int64_t tick = streamTick(serverUs, p.phaseUs, 1'000'000 / plan.rate);
    // A pass that comes late sends once for the current tick; ticks missed in between are not made
    // up.
    if (tick == p.lastTick) return false;
    p.lastTick = tick;
    return true;
  }

  // Each player at its own random phase, as owners that ignore the server clock would write.
  bool dueAtOwnPhase(Player& p, std::int64_t nowNs, std::int64_t fromNs) {
    const std::int64_t period = 1'000'000'000LL / plan.rate;
    // Zero marks a phase not yet drawn. At 20 messages per second the first send falls within 50
    // ms of the streaming start.
    if (p.nextSendNs == 0) p.nextSendNs = fromNs + std::uniform_int_distribution<std::int64_t>(0, period - 1)(random);
    if (p.nextSendNs > nowNs) return false;
    p.nextSendNs += period;
    if (p.nextSendNs < nowNs) p.nextSendNs = nowNs + period;  // fell behind: skip rather than burst
    return true;
  }

  void sendDueStreams() {
    std::int64_t from = clock.streamFromNs.load();
    if (from == 0 || clock.stopSending.load()) return;
    const std::int64_t nowNs = monotonicNs();
    // The offset is whole milliseconds; the worker's clock gives the microseconds within.
    const std::int64_t serverUs = serverClock.serverTime(0) * 1000 + nowNs / 1000;
    std::uint8_t payload[PayloadBytes] = {};
    for (Player& p : players) {
      if (p.stage != Stage::Ready) continue;
      if (!(plan.unaligned ? dueAtOwnPhase(p, nowNs, from) : dueOnTick(p, serverUs))) continue;
      // Stamped afresh for each player, so time spent sending for earlier players is not added to
      // this one's latency.
      std::int64_t stamp = monotonicNs();
      std::memcpy(payload, &stamp, sizeof stamp);
      send(p, StreamWrite{p.actor * ViewIdsPerActor + 1, Payload{payload}}, false);
      // Counted whether or not ENet accepted the packet, so a refused send appears as loss.
      if (stamp >= clock.measureFromNs.load() && stamp < clock.measureUntilNs.load()) result.sent++;
    }
    enet_host_flush(host);
  }

  void loop() {
    ENetEvent event;
    while (!clock.stop.load()) {
      connectSome();
      if (!result.error.empty()) return;
      // Polling without waiting, like a game's frame loop: nobody sleeps on the socket, so the server's
      // sends do not pay for waking a receiver on every datagram.
      int status = enet_host_service(host, &event, 0);
      while (status > 0) {
        auto* p = static_cast<Player*>(event.peer->data);
        if (event.type == ENET_EVENT_TYPE_CONNECT && p) {
          p->stage = Stage::Greeting;
          p->helloMs = monotonicMs();
          sayHello(*p);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
          if (p) onMessage(*p, event.channelID, {event.packet->data, event.packet->dataLength});
          enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT && p && clock.streamFromNs.load() == 0) {
          result.error = "a player lost its connection while setting up";
        }
        status = enet_host_check_events(host, &event);
      }
      joinCreatedRooms();
      sendDueStreams();
    }
    for (Player& p : players) {
      if (p.peer) enet_peer_disconnect(p.peer, 0);
    }
    enet_host_flush(host);
  }
};

// Impl may only bind the reference to result_ here: that member is declared after impl_ and is not
// constructed yet.
LoadWorker::LoadWorker(const LoadPlan& plan, std::vector<int> rooms, LoadClock& clock)
    : impl_(std::make_unique<Impl>(plan, std::move(rooms), clock, result_)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
LoadWorker::~LoadWorker() = default;

void LoadWorker::run() {
  if (impl_->start()) impl_->loop();
}

}  // namespace rooms::load
