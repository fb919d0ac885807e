/*
 * Follows each connection from connect() to disconnect() and turns its packets into typed
 * messages. A packet passes the decoder, a rate budget and the hello check before std::visit calls
 * the handle() overload for its type. Refusing a client takes two steps: the outbox sends a
 * goodbye, then the session is marked closing and its further packets are ignored. The session
 * object lives on until the transport calls disconnect(). Time comes from the injected clock.
 */
#include "servers/rooms/ServerCore.h"

#include <sodium.h>

#include "platform/rooms/protocol/ErrorCodes.h"
#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/ProtocolVersion.h"

namespace rooms::server {

ServerCore::ServerCore(const ServerConfig& config, Outbox& outbox, const ServerLog& log, ServerStats& stats,
                       ClockMs clock)
    : config_(config),
      outbox_(outbox),
      log_(log),
      stats_(stats),
      clock_(std::move(clock)),
      decoder_(clientMessageLimits()),
      random_(std::random_device{}()) {
  // sodium_init() returns 1 when the library was already initialised, so only a negative result is
  // a failure.
  if (sodium_init() < 0) log_.error("libsodium failed to initialise; rejoin tokens are unsafe");
}

ServerCore::~ServerCore() = default;

Session& ServerCore::connect(void* link, std::string address) {
  auto session = std::make_unique<Session>();
  Session& s = *session;
  s.id = nextSessionId_++;
  s.link = link;
  s.address = std::move(address);
  s.connectedAtMs = now();
  s.reliableBudget = TokenBucket(config_.reliablePerSecond, config_.reliableBurst, now());
  s.streamBudget = TokenBucket(config_.streamPerSecond, config_.streamBurst, now());
  // The session lives on the heap and is keyed by its own address, so the reference returned to
  // the transport stays valid while the map grows and also serves as the key for erasing it.
  sessions_.emplace(&s, std::move(session));
  log_.info("peer " + std::to_string(s.id) + " connected from " + s.address);
  return s;
}

void ServerCore::disconnect(Session& s) {
  if (s.room) leave(s, true);
  leaveLobby(s);
  log_.info("peer " + std::to_string(s.id) + " disconnected");
  // This destroys s, so it comes last, after the room, the lobby and the log line have used it.
  sessions_.erase(&s);
}

void ServerCore::receive(Session& s, std::span<const std::uint8_t> packet) {
  // Counted before any check, so malformed, rate-limited and ignored packets are included in the
  // totals.
  stats_.messagesIn++;
  stats_.bytesIn += packet.size();
  if (s.closing) return;
  DecodeStatus status = decoder_.decode(packet, incoming_);
  if (status != DecodeStatus::Ok) {
    stats_.malformed++;
    // The counter rises for every bad packet, but the log gets one line per session, so a faulty
    // client cannot fill it.
    if (!s.warnedMalformed) {
      s.warnedMalformed = true;
      log_.warning(who(s) + " sent a packet that is " + toString(status) + "; dropping such packets");
    }
    return;
  }
  bool isStream = std::holds_alternative<StreamWrite>(incoming_);
  // Stream writes draw on their own budget, so a client sending many of them does not use up its
  // allowance for other messages. The charge comes before the hello check, so messages sent too
  // early cost a token too.
  if (!(isStream ? s.streamBudget : s.reliableBudget).take(now())) {
    stats_.rateLimited++;
    if (!s.warnedRate) {
      s.warnedRate = true;
      log_.warning(who(s) + " exceeds its message budget; dropping the excess");
    }
    return;
  }
  if (!s.welcomed && !std::holds_alternative<Hello>(incoming_)) {
    log_.warning(who(s) + " spoke before saying hello");
    outbox_.close(s, error::HelloExpected, "the first message must be the hello");
    // Set after close(), because the transport's send() skips closing sessions and the goodbye
    // would be lost.
    s.closing = true;
    return;
  }
  // The overload is chosen by the message's type. The message sits in incoming_, which the next
  // packet overwrites, so a handler must copy whatever it wants to keep.
  std::visit([&](const auto& message) { handle(s, message); }, incoming_);
}

void ServerCore::handle(Session& s, const Hello& m) {
  // A repeated hello only gets an error reply and the connection stays open; the refusals below
  // end it.
  if (s.welcomed) return fail(s, MessageType::Hello, error::InvalidRequest, "hello was already accepted");
  if (m.protocolVersion != ProtocolVersion) {
    log_.warning(who(s) + " refused: protocol version " + std::to_string(m.protocolVersion));
    outbox_.close(s, error::ProtocolMismatch,
                  "protocol version " + std::to_string(m.protocolVersion) + " is not supported; this server speaks " +
                      std::to_string(ProtocolVersion));
    s.closing = true;
    return;
  }
  if (m.appId != config_.appId || m.appVersion != config_.appVersion) {
    log_.warning(who(s) + " refused: application \"" + m.appId + "\" version \"" + m.appVersion + "\"");
    outbox_.close(s, error::ApplicationMismatch,
                  "application \"" + m.appId + "\" version \"" + m.appVersion + "\" is not served here; expected \"" +
                      config_.appId + "\" version \"" + config_.appVersion + "\"");
    s.closing = true;
    return;
  }
  if (m.nickname.size() > limits::MaxNicknameBytes) {
    outbox_.close(s, error::ProtocolMismatch, "nickname longer than " + std::to_string(limits::MaxNicknameBytes));
    s.closing = true;
    return;
  }
  s.welcomed = true;
  s.nickname = m.nickname;
  outbox_.send(s, Welcome{ProtocolVersion, config_.region, now()});
  log_.info(who(s) + " accepted as \"" + s.nickname + "\"");
}

void ServerCore::handle(Session& s, const TimeRequest& m) { outbox_.send(s, TimeReply{m.clientTimeMs, now()}); }

void ServerCore::handle(Session& s, const SetNickname& m) {
  if (m.nickname.size() > limits::MaxNicknameBytes) {
    return fail(s, MessageType::SetNickname, error::InvalidRequest,
                "nickname longer than " + std::to_string(limits::MaxNicknameBytes) + " bytes");
  }
  // Stored in the session even outside a room, because Room::attach() copies it to the member on
  // entering one.
  s.nickname = m.nickname;
  if (!s.room) return;
  if (Member* member = s.room->find(s.actor)) member->nickname = m.nickname;
  // No session is excluded, so the sender gets the change back as well.
  broadcast(*s.room, NicknameChanged{s.actor, m.nickname});
}

void ServerCore::tick() {
  // The checks walk slots and sessions, so they run at most every 100 ms however often tick() is
  // called; timeouts can therefore take effect slightly late. The room list is flushed on each
  // call.
  if (now() - lastExpiryCheckMs_ >= 100) {
    lastExpiryCheckMs_ = now();
    expireInactiveSlots();
    closeSilentConnections();
  }
  flushRoomList();
}

void ServerCore::closeSilentConnections() {
  for (auto& [key, session] : sessions_) {
    // A session connected at 5000 ms is closed by the first check at or after 15000.
    if (session->welcomed || session->closing || now() - session->connectedAtMs < HelloTimeoutMs) continue;
    log_.warning(who(*session) + " said no hello in time");
    outbox_.close(*session, error::HelloExpected, "no hello within " + std::to_string(HelloTimeoutMs) + " ms");
    session->closing = true;
  }
}

void ServerCore::closeAll(int cause, const std::string& message) {
  // Closing does not erase from sessions_, so the loop's iterator stays valid; entries go later,
  // when the transport reports the disconnect.
  for (auto& [key, session] : sessions_) {
    if (session->closing) continue;
    outbox_.close(*session, cause, message);
    session->closing = true;
  }
}

const Room* ServerCore::findRoom(const std::string& name) const {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : it->second.get();
}

void ServerCore::fail(Session& s, MessageType operation, int code, const std::string& message) {
  outbox_.send(s, OperationFailed{static_cast<std::uint8_t>(operation), code, message});
}

// On false the client has already been sent the error, so the caller just returns.
bool ServerCore::requireRoom(Session& s, MessageType operation) {
  if (s.room) return true;
  fail(s, operation, error::NotInRoom, "not in a room");
  return false;
}

bool ServerCore::requireMaster(Session& s, MessageType operation) {
  // The room is checked first because the next line reads the master through s.room.
  if (!requireRoom(s, operation)) return false;
  if (s.room->master == s.actor) return true;
  fail(s, operation, error::NotAllowed, "only the master client may do this");
  return false;
}

void ServerCore::broadcast(Room& room, const ServerMessage& message, const Session* except) {
  outbox_.sendToAll(room.activeSessions(), except, message, true);
}

std::string ServerCore::newToken() {
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  static const char* hex = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    // Each byte becomes two hex digits, high half first: 0xA7 gives "a7". The 16 random bytes make
    // a token of 32 characters.
    token += hex[b >> 4];
    token += hex[b & 15];
  }
  return token;
}

std::string ServerCore::who(const Session& s) const {
  std::string text = "peer " + std::to_string(s.id);
  // The actor number means something only inside a room, so it is added only there.
  if (s.room) text += " (actor " + std::to_string(s.actor) + " in \"" + s.room->name() + "\")";
  return text;
}

}  // namespace rooms::server
