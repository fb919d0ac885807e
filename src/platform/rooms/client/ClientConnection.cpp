// Connecting (with the best-region ping), the hello, timeouts, the service loop and disconnecting.
#include <algorithm>

#include "platform/rooms/client/RoomClientImpl.h"
#include "platform/rooms/client/StreamSchedule.h"
#include "platform/rooms/protocol/ErrorCodes.h"
#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/ProtocolVersion.h"
#include "platform/tickets/KeyText.h"

namespace rooms {

// Takes a connection from connect() through region choice, ticket and hello to the sealed session,
// then back to Disconnected. Nothing advances by itself: service() has to be called regularly, as
// it pumps the transport, whose callbacks move the state on, and then runs timeouts, clock
// requests and streams. The state decides what a callback or timeout means, and phaseStartedMs,
// restarted at each phase, is what pings and timeouts are measured from. The attempt number makes
// late ticket answers harmless, and endings meet in finishDisconnect(), which clears the session
// before listeners hear of it.
RoomClient::Impl::Impl(ClientSettings s, ClockMs c)
    : settings(std::move(s)),
      clock(std::move(c)),
      heldCalls([this](int viewId, const HeldCalls::Call& call, const std::string& why) {
        log(LogLevel::Warning, "remote call \"" + call.method + "\" for view " + std::to_string(viewId) +
                                   " dropped unheard: " + why);
      }) {
  // A setting of 60 becomes 30 and 0 becomes 10. serialiseStreams() divides by this rate, so it
  // must never be zero.
  settings.serializationRate = std::clamp(settings.serializationRate, 10, 30);
}

void RoomClient::Impl::log(LogLevel level, const std::string& line) const {
  if (logSink) logSink(level, line);
}

// True means only that an attempt began; its outcome arrives later through the listeners. On false
// the state is still Disconnected or whatever it was, and no listener is called, only the log.
bool RoomClient::Impl::connect() {
  if (state != ClientState::Disconnected) {
    log(LogLevel::Warning, "connect ignored: the client is already " + std::string(toString(state)));
    return false;
  }
  targets.clear();
  if (!settings.fixedRegion.empty()) {
    for (const auto& r : settings.regions) {
      if (r.token == settings.fixedRegion) targets.push_back(r);
    }
    if (targets.empty()) {
      log(LogLevel::Error, "connect failed: no region \"" + settings.fixedRegion + "\" in the region list");
      return false;
    }
  } else {
    targets = settings.regions;
  }
  if (targets.empty()) {
    log(LogLevel::Error, "connect failed: the region list is empty");
    return false;
  }
  // An empty string means success. The state changes only further down, so after a failure here
  // connect() can simply be called again.
  std::string error = transport.start(targets, condition, clock());
  if (!error.empty()) {
    log(LogLevel::Error, "connect failed: " + error);
    return false;
  }
  // pings runs parallel to targets: the index the transport hands to its callbacks addresses both.
  // A negative pingMs stands for a region that has not answered.
  pings.assign(targets.size(), RegionPing{});
  for (std::size_t i = 0; i < targets.size(); ++i) pings[i].token = targets[i].token;
  goodbye.reset();
  phaseStartedMs = clock();
  // A single target has nothing to be compared with, so it skips the ping phase and is accepted as
  // soon as it connects.
  state = targets.size() > 1 ? ClientState::PingingRegions : ClientState::Connecting;
  log(LogLevel::Info, targets.size() > 1 ? "pinging " + std::to_string(targets.size()) + " regions"
                                         : "connecting to region \"" + targets[0].token + "\"");
  return true;
}

// Once a region was accepted the close is orderly: the state waits in Disconnecting for the
// transport's callback, or for the one-second limit in checkTimeouts(). Before that there is no
// session to end, so everything is closed at once and onDisconnected runs inside this call.
void RoomClient::Impl::disconnect() {
  if (state == ClientState::Disconnected || state == ClientState::Disconnecting) return;
  if (state == ClientState::ConnectedToMaster || state == ClientState::Authenticating) {
    state = ClientState::Disconnecting;
    phaseStartedMs = clock();
    transport.disconnect();
    return;
  }
  transport.close();
  finishDisconnect(DisconnectReason::ClientRequest, "disconnected by the client");
}

void RoomClient::Impl::service() {
  Transport::Handler handler{[this](int t) { onTransportConnected(t); },
                             [this](int t) { onTransportDisconnected(t); },
                             [this](int t, int c, std::span<const std::uint8_t> b) { onTransportReceived(t, c, b); }};
  // Arrived packets are handled before the timeouts are checked, so an answer already waiting
  // counts even when the limit has just passed.
  transport.service(clock(), handler);
  checkTimeouts();
  heldCalls.expire(clock());
  // Tested only now because the transport callbacks and timeouts above may have changed the state.
  if (state != ClientState::ConnectedToMaster) return;
  // A few requests in the first frames give a good estimate at once; then one per interval keeps it fresh.
  if (initialTimeRequests > 0 || clock() >= nextTimeRequestMs) {
    send(TimeRequest{clock()});
    if (initialTimeRequests > 0) --initialTimeRequests;
    nextTimeRequestMs = clock() + settings.timeSyncIntervalMs;
  }
  serialiseStreams();
}

// Writes the streams of the views this client owns, at most once per tick of the serialization
// rate. At 20 per second periodUs is 50000, so several service() calls within the same 50 ms slot
// send once.
void RoomClient::Impl::serialiseStreams() {
  if (!room) return;
  const std::int64_t periodUs = 1'000'000 / settings.serializationRate;
  // Until the first clock sample the local clock stands in, so ticks keep coming, though not
  // aligned with the server's time.
  const std::int64_t nowMs = timeSync.synchronised() ? timeSync.serverTime(clock()) : clock();
  const std::int64_t tick = streamTick(nowMs * 1000, streamPhaseUs(room->name, periodUs), periodUs);
  // Compared for equality only: ticks missed during a long frame are not made up for, and a clock
  // correction that moves the tick backwards does not stop the sending.
  if (tick == lastStreamTick) return;
  lastStreamTick = tick;
  for (const auto& [id, view] : views) {
    if (view.ownerActor != localActor) continue;
    auto handler = handlers.find(id);
    if (handler == handlers.end()) continue;
    streamWriter.clear();
    handler->second->onWriteStream(streamWriter);
    // A handler that writes nothing costs no message.
    if (streamWriter.empty()) continue;
    if (streamWriter.bytes().size() > limits::MaxStreamPayloadBytes) {
      log(LogLevel::Warning, "stream of view " + std::to_string(id) + " exceeds 1024 bytes and is not sent");
      continue;
    }
    // Sent unreliably, since a later tick brings a newer state and a resend would only delay it.
    send(StreamWrite{id, Payload{streamWriter.bytes()}}, false);
  }
}

void RoomClient::Impl::onTransportConnected(int target) {
  // Only the first connect of a target sets its ping. A phase begun at 1000 and a connect at 1045
  // give 45 ms.
  if (pings[target].pingMs < 0) pings[target].pingMs = static_cast<int>(clock() - phaseStartedMs);
  if (state == ClientState::PingingRegions) {
    bool all = std::all_of(pings.begin(), pings.end(), [](const RegionPing& p) { return p.pingMs >= 0; });
    // One silent region holds this back; then the ping timeout makes the choice from those that
    // did answer.
    if (all) chooseRegion();
    return;
  }
  if (state == ClientState::Connecting) accept(target);
}

// Settles on one target. The phase clock restarts here, so connectTimeoutMs covers the wait for
// the ticket as well as the server's answer, and not the time spent pinging.
void RoomClient::Impl::accept(int target) {
  transport.choose(target);
  region = targets[target].token;
  state = ClientState::Authenticating;
  phaseStartedMs = clock();
  listeners.dispatch([](RoomListener& l) { l.onConnected(); });
  requestTicket();
}

void RoomClient::Impl::requestTicket() {
  ++attempt;
  // Without a cipher send() leaves the bytes in clear, which the hello needs: the session keys
  // exist only after the server's Welcome.
  cipher.reset();
  keyConfirmed = false;
  // The private half stays in exchange until the Welcome, where the session keys are derived from
  // it. Replacing the pair in between would make that answer useless.
  exchange = ExchangeKeyPair::generate();
  if (!settings.ticketSource) {
    sayHello(TicketAnswer{{}, "no ticket source is set"});
    return;
  }
  std::weak_ptr<int> living = alive;
  const std::uint64_t asked = attempt;
  settings.ticketSource(region, tickets::publicKeyText(exchange.publicKey), [this, living, asked](TicketAnswer answer) {
    // The source may answer late. The living check must come first, because the client may be gone
    // and the other two tests read its members; they then discard answers meant for an earlier
    // attempt or arriving after the phase ended.
    if (living.expired() || asked != attempt || state != ClientState::Authenticating) return;
    sayHello(answer);
  });
}

void RoomClient::Impl::sayHello(const TicketAnswer& answer) {
  // Without a ticket the hello still goes: the server's refusal is the one cause the player sees.
  if (answer.ticket.empty()) log(LogLevel::Warning, "no room ticket: " + answer.error);
  const auto* text = reinterpret_cast<const std::uint8_t*>(answer.ticket.data());
  send(Hello{ProtocolVersion, settings.appId, settings.appVersion, nicknameText, Payload{{text, answer.ticket.size()}}});
}

// Runs when the last region has answered or when the ping time is up, so some pings may still be
// negative.
void RoomClient::Impl::chooseRegion() {
  int best = -1;
  for (int i = 0; i < static_cast<int>(pings.size()); ++i) {
    // The strict comparison lets the earlier entry win a tie: pings of 40, 25 and 25 choose index
    // 1.
    if (pings[i].pingMs >= 0 && (best < 0 || pings[i].pingMs < pings[best].pingMs)) best = i;
  }
  // Listeners get the results even when no region answered, ahead of the failure that follows.
  listeners.dispatch([this](RoomListener& l) { l.onRegionsPinged(pings); });
  if (best < 0) {
    transport.close();
    finishDisconnect(DisconnectReason::ConnectFailed, "no region answered");
    return;
  }
  log(LogLevel::Info, "best region \"" + pings[best].token + "\" at " + std::to_string(pings[best].pingMs) + " ms");
  accept(best);
}

void RoomClient::Impl::checkTimeouts() {
  std::int64_t elapsed = clock() - phaseStartedMs;
  switch (state) {
    case ClientState::PingingRegions:
      if (elapsed >= settings.regionPingTimeoutMs) chooseRegion();
      break;
    case ClientState::Connecting:
    case ClientState::Authenticating:
      if (elapsed >= settings.connectTimeoutMs) {
        transport.close();
        // Index 0 covers the Connecting phase, when nothing was chosen yet: that phase has exactly
        // one target.
        finishDisconnect(DisconnectReason::ConnectFailed,
                         "no answer from region \"" + targets[std::max(0, transport.chosen())].token + "\"");
      }
      break;
    case ClientState::Disconnecting:
      // The server gets one second to complete the close. After that the client ends it alone,
      // with the same reason as an orderly one.
      if (elapsed >= 1000) {
        transport.close();
        finishDisconnect(DisconnectReason::ClientRequest, "disconnected by the client");
      }
      break;
    default:
      break;
  }
}

void RoomClient::Impl::onTransportDisconnected(int target) {
  // Losing a candidate while pinging is no failure of the whole attempt. Its ping is withdrawn so
  // that chooseRegion() passes over it, and the other regions stay in the running.
  if (target != transport.chosen() && state == ClientState::PingingRegions) {
    pings[target].pingMs = -1;
    return;
  }
  transport.close();
  // A reason the server gave beforehand outranks what the state suggests, even if the client was
  // disconnecting anyway.
  if (goodbye) {
    finishDisconnect(goodbye->reason, goodbye->message);
  } else if (state == ClientState::Disconnecting) {
    finishDisconnect(DisconnectReason::ClientRequest, "disconnected by the client");
  } else if (state == ClientState::Connecting) {
    finishDisconnect(DisconnectReason::ConnectFailed, "the server did not accept the connection");
  } else {
    finishDisconnect(DisconnectReason::Timeout, "the connection to the server was lost");
  }
}

// Callers close the transport first. The message is taken by value because it may come from
// goodbye, which is reset below.
void RoomClient::Impl::finishDisconnect(DisconnectReason reason, std::string message) {
  state = ClientState::Disconnected;
  // A ticket answer still under way now carries an old number and is ignored.
  ++attempt;
  cipher.reset();
  listPages.clear();
  lobby = false;
  room.reset();
  localActor = 0;
  views.clear();
  heldCalls.dropAll("the connection ended");
  timeSync.reset();
  goodbye.reset();
  log(reason == DisconnectReason::ClientRequest ? LogLevel::Info : LogLevel::Warning,
      std::string("disconnected (") + toString(reason) + "): " + message);
  DisconnectCause cause{reason, std::move(message)};
  // Last on purpose: the state is already Disconnected and the session cleared, so a listener may
  // call connect() from here.
  listeners.dispatch([&](RoomListener& l) { l.onDisconnected(cause); });
}

void RoomClient::Impl::onTransportReceived(int, int channel, std::span<const std::uint8_t> bytes) {
  // Tracks whether the bytes ended up being read without a key, which limits what they may contain
  // further down.
  bool clear = !cipher;
  if (cipher) {
    if (cipher->open(channel, bytes, opened)) {
      // The first packet that opens proves that both sides hold the same keys. From then on one
      // that does not open is dropped and no longer tried as clear text.
      keyConfirmed = true;
      bytes = opened;
    } else if (keyConfirmed) {
      log(LogLevel::Warning, "dropped a server packet that does not open (tampered or replayed)");
      return;
    } else {
      clear = true;  // the server could not open ours either and says why in clear
    }
  }
  DecodeStatus status = decoder.decode(bytes, incoming);
  if (status != DecodeStatus::Ok) {
    log(LogLevel::Warning, std::string("dropped a server message: ") + toString(status));
    return;
  }
  // Only the handshake's answers come in clear; anything else before the keys is someone else's.
  if (clear && !std::holds_alternative<Welcome>(incoming) && !std::holds_alternative<Goodbye>(incoming)) {
    log(LogLevel::Warning, "dropped a server message that came in clear");
    return;
  }
  std::visit([this](const auto& message) { apply(message); }, incoming);
}

// False means the message was not sent. The size limit is applied to the encoded message, before
// sealing.
bool RoomClient::Impl::send(const ClientMessage& message, bool reliable) {
  encode(message, outgoing);
  if (outgoing.size() > limits::MaxClientMessageBytes) {
    // The server's transport would refuse it unread and the connection would stall on its resends.
    const auto type = static_cast<std::uint8_t>(std::visit([](const auto& m) { return m.type; }, message));
    log(LogLevel::Error, std::string(operationName(type)) + " not sent: " + std::to_string(outgoing.size()) +
                             " bytes, over the " + std::to_string(limits::MaxClientMessageBytes) +
                             "-byte limit of a message");
    return false;
  }
  if (!cipher) return transport.send(outgoing, reliable);
  cipher->seal(reliable ? ReliableChannel : StreamChannel, outgoing, sealed);
  return transport.send(sealed, reliable);
}

bool RoomClient::Impl::requireReady(const char* operation) {
  if (state == ClientState::ConnectedToMaster) return true;
  log(LogLevel::Warning, std::string(operation) + " ignored: not connected (" + toString(state) + ")");
  return false;
}

// The require checks build on one another: ready, then in a room, then master. The first that
// fails writes the only log line, so callers just return.
bool RoomClient::Impl::requireRoom(const char* operation) {
  if (!requireReady(operation)) return false;
  if (room) return true;
  log(LogLevel::Warning, std::string(operation) + " ignored: not in a room");
  return false;
}

bool RoomClient::Impl::requireMaster(const char* operation) {
  if (!requireRoom(operation)) return false;
  // room can be read without a test because requireRoom() has just made sure of it.
  if (room->masterActor == localActor) return true;
  log(LogLevel::Warning, std::string(operation) + " ignored: only the master client may do it");
  return false;
}

}  // namespace rooms
