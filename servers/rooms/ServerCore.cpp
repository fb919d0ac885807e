/*
 * Runs a connection from its first packet to its end: each packet is opened, decoded, charged to a
 * budget and handed to the handler for its message type. A session starts in clear; an accepted
 * hello checks the ticket, answers with a welcome and installs the cipher, and later packets must
 * open with it. Problems end in one of two ways: fail() answers and keeps the connection, while
 * refuse() says goodbye and marks the session as closing. A closing session stays in the session
 * map, its packets ignored, until disconnect() destroys it. The decoded message and the opened
 * bytes live in members that the next packet overwrites.
 */
#include "servers/rooms/ServerCore.h"

#include <sodium.h>

#include <chrono>

#include "platform/rooms/protocol/ErrorCodes.h"
#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/Nickname.h"
#include "platform/rooms/protocol/ProtocolVersion.h"
#include "platform/tickets/KeyText.h"
#include "platform/tickets/RoomTicket.h"

namespace rooms::server {

// The config, outbox, log and stats are kept by reference and must outlive this object; only the
// clock is held by value.
ServerCore::ServerCore(const ServerConfig& config, Outbox& outbox, const ServerLog& log, ServerStats& stats,
                       ClockMs clock)
    : config_(config),
      outbox_(outbox),
      log_(log),
      stats_(stats),
      clock_(std::move(clock)),
      decoder_(clientMessageLimits()),
      random_(std::random_device{}()) {
  // sodium_init() returns 1 when the library is already initialised, so only a negative result is
  // a failure.
  if (sodium_init() < 0) log_.error("libsodium failed to initialise; rejoin tokens are unsafe");
}

ServerCore::~ServerCore() = default;

// The session lives on the heap and is keyed by its own address, so the returned reference stays
// valid until disconnect() erases it.
Session& ServerCore::connect(void* link, std::string address) {
  auto session = std::make_unique<Session>();
  Session& s = *session;
  s.id = nextSessionId_++;
  s.link = link;
  s.address = std::move(address);
  s.connectedAtMs = now();
  s.reliableBudget = TokenBucket(config_.reliablePerSecond, config_.reliableBurst, now());
  s.streamBudget = TokenBucket(config_.streamPerSecond, config_.streamBurst, now());
  // Dividing by 60.0 turns the per-minute limit into a rate per second: 10 rooms a minute is about
  // 0.167 a second. An integer 60 would round that to zero.
  s.roomBudget = TokenBucket(config_.roomsPerMinute / 60.0, config_.roomsPerMinute, now());
  // Answers to dropped messages have a budget of their own, refilled at a tenth of the reliable
  // rate: with the defaults, 10 a second and a burst of 200.
  s.overBudgetAllowance = TokenBucket(config_.reliablePerSecond / 10.0, config_.reliableBurst, now());
  sessions_.emplace(&s, std::move(session));
  log_.info("peer " + std::to_string(s.id) + " connected from " + s.address);
  return s;
}

// The session must be out of its room and the lobby before the erase, because the lobby list holds
// raw pointers to sessions. `s` is dangling once this returns.
void ServerCore::disconnect(Session& s) {
  if (s.room) leave(s, true);
  leaveLobby(s);
  log_.info("peer " + std::to_string(s.id) + " disconnected");
  sessions_.erase(&s);
}

void ServerCore::receive(Session& s, int channel, std::span<const std::uint8_t> packet) {
  stats_.messagesIn++;
  stats_.bytesIn += packet.size();
  // Traffic is counted even for a closing session, but nothing it sends after the goodbye is acted
  // on.
  if (s.closing) return;
  std::span<const std::uint8_t> message = packet;
  if (s.cipher) {
    if (!s.cipher->open(channel, packet, opened_)) {
      stats_.unopened++;
      // Until one packet has opened, a failure means that the peer does not hold the key named in
      // the ticket. After that, the key is proven, and a bad packet is only dropped and charged.
      if (!s.keyConfirmed) {
        // The ticket was made for another connection's key: a copied ticket. The goodbye goes in clear,
        // since this peer cannot open what is sealed for the ticket's owner.
        s.cipher.reset();
        return refuse(s, error::TicketRefused, " refused: its ticket names another connection's key",
                      "room ticket refused: the ticket was made for another connection");
      }
      charge(s, channel);
      if (!s.warnedMalformed) {
        s.warnedMalformed = true;
        log_.warning(who(s) + " sent a packet that does not open (tampered, replayed or forged); dropping such packets");
      }
      return;
    }
    // `message` now points into opened_, so it is valid only until the next packet is opened.
    message = opened_;
    s.keyConfirmed = true;
  }
  DecodeStatus status = decoder_.decode(message, incoming_);
  if (status != DecodeStatus::Ok) {
    stats_.malformed++;
    charge(s, channel);
    if (!s.warnedMalformed) {
      s.warnedMalformed = true;
      log_.warning(who(s) + " sent a packet that is " + toString(status) + "; dropping such packets");
    }
    return;
  }
  // The budget follows the decoded message type, whereas junk that never decoded is charged by
  // channel.
  bool isStream = std::holds_alternative<StreamWrite>(incoming_);
  if (!(isStream ? s.streamBudget : s.reliableBudget).take(now())) {
    stats_.rateLimited++;
    if (isStream) {
      // A stream update is superseded by the next one anyway: dropping it needs no answer.
      if (!s.warnedRate) {
        s.warnedRate = true;
        log_.warning(who(s) + " exceeds its stream budget; dropping the excess");
      }
      return;
    }
    return dropOverBudget(s);
  }
  // This comes after the budget check, so messages sent before the hello use up budget as well.
  if (!s.welcomed && !std::holds_alternative<Hello>(incoming_)) {
    refuse(s, error::HelloExpected, " spoke before saying hello", "the first message must be the hello");
    return;
  }
  std::visit([&](const auto& m) { handle(s, m); }, incoming_);
}

void ServerCore::dropOverBudget(Session& s) {
  // A reliable message is one the sender counts on, so it always hears of the drop. The answers cost the
  // server too: a sender that stays over its budget spends an allowance of them and is then closed.
  const auto type = std::visit([](const auto& m) { return m.type; }, incoming_);
  const std::string budget = std::to_string(config_.reliablePerSecond) + " reliable messages a second";
  // With the defaults, a sender at 150 messages a second is 50 over once its burst is gone. The
  // allowance of 200 refills by 10 a second, so it shrinks by 40 a second and the connection is
  // closed after about 5 seconds. A sender that stays 10 or less over is answered but not closed.
  if (!s.overBudgetAllowance.take(now())) {
    return refuse(s, error::OverBudget, " disconnected: it kept sending over its budget of " + budget,
                  "closed: this connection kept sending over its budget of " + budget);
  }
  // The flag is shared with the stream budget, so one connection logs at most one of the two
  // warnings.
  if (!s.warnedRate) {
    s.warnedRate = true;
    log_.warning(who(s) + " exceeds its budget of " + budget + "; each dropped message is answered");
  }
  fail(s, type, error::OverLimit, "dropped: over this connection's budget of " + budget);
}

// The result of take() is ignored on purpose: the packet is dropped either way, and only the spent
// token matters.
void ServerCore::charge(Session& s, int channel) {
  // What cannot be read still costs the sender: a flood of junk runs its budget down like real messages.
  (channel == StreamChannel ? s.streamBudget : s.reliableBudget).take(now());
}

// Only marks the session; disconnect() destroys it later. A caller should return straight after
// this, since the goodbye is already on its way.
void ServerCore::refuse(Session& s, int cause, const std::string& logLine, const std::string& message) {
  log_.warning(who(s) + logLine);
  outbox_.close(s, cause, message);
  s.closing = true;
}

// The ticket is checked last because accepting it sends the welcome and installs the cipher. The
// earlier refusals therefore happen before either exists. A repeated hello only fails, without
// closing the connection, and cannot replace the keys in use.
void ServerCore::handle(Session& s, const Hello& m) {
  if (s.welcomed) return fail(s, MessageType::Hello, error::InvalidRequest, "hello was already accepted");
  if (m.protocolVersion != ProtocolVersion) {
    return refuse(s, error::ProtocolMismatch, " refused: protocol version " + std::to_string(m.protocolVersion),
                  "protocol version " + std::to_string(m.protocolVersion) + " is not supported; this server speaks " +
                      std::to_string(ProtocolVersion));
  }
  if (m.appId != config_.appId || m.appVersion != config_.appVersion) {
    return refuse(s, error::ApplicationMismatch,
                  " refused: application \"" + m.appId + "\" version \"" + m.appVersion + "\"",
                  "application \"" + m.appId + "\" version \"" + m.appVersion + "\" is not served here; expected \"" +
                      config_.appId + "\" version \"" + config_.appVersion + "\"");
  }
  if (!isValidNickname(m.nickname)) {
    return refuse(s, error::InvalidNickname, " refused: a nickname that is too long or holds control characters",
                  "the nickname must be at most " + std::to_string(limits::MaxNicknameBytes) +
                      " bytes of text without control characters");
  }
  if (!acceptTicket(s, m)) return;
  s.welcomed = true;
  s.nickname = m.nickname;
  log_.info(who(s) + " accepted as \"" + s.nickname + "\" for account " + s.accountId);
}

bool ServerCore::acceptTicket(Session& s, const Hello& m) {
  if (m.ticket.bytes.empty() || !config_.ticketKey) {
    refuse(s, error::TicketRefused, " refused: no room ticket", "room ticket refused: no room ticket");
    return false;
  }
  std::string_view text(reinterpret_cast<const char*>(m.ticket.bytes.data()), m.ticket.bytes.size());
  using namespace std::chrono;
  // Tickets are checked against Unix time, so the system clock is read here; now() by default
  // counts from the start of the server.
  const std::int64_t unixNow = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  tickets::TicketCheck check =
      tickets::verifyTicket(text, *config_.ticketKey, {config_.appId, config_.region, unixNow});
  if (!check) {
    const std::string cause = tickets::toString(check.refusal);
    // A wrong region has its own error code and names the region served here, so a client can tell
    // a misdirected connection from a bad ticket.
    if (check.refusal == tickets::TicketRefusal::WrongRegion) {
      refuse(s, error::WrongRegion, " refused: " + cause,
             "room ticket refused: " + cause + "; this server serves region \"" + config_.region + "\"");
    } else {
      refuse(s, error::TicketRefused, " refused: " + cause, "room ticket refused: " + cause);
    }
    return false;
  }
  // Each accepted ticket gets a fresh key pair, combined with the session key from the ticket's
  // claims. Two connections therefore do not share keys even when they present the same ticket.
  ExchangeKeyPair exchange = ExchangeKeyPair::generate();
  auto keys = serverSessionKeys(exchange, check.claims->sessionKey);
  if (!keys) {
    refuse(s, error::TicketRefused, " refused: an unusable session key", "room ticket refused: unusable session key");
    return false;
  }
  s.accountId = check.claims->accountId;
  // The welcome goes out in clear with the server's key; everything after it is sealed.
  outbox_.send(s, Welcome{ProtocolVersion, config_.region, now(), Payload{exchange.publicKey}});
  // This has to follow the send: the client needs the public key in the welcome to derive its own
  // keys, so it could not open a sealed one.
  s.cipher.emplace(*keys);
  return true;
}

// The client's own time is echoed back, so it can work out the round trip without remembering when
// it asked.
void ServerCore::handle(Session& s, const TimeRequest& m) { outbox_.send(s, TimeReply{m.clientTimeMs, now()}); }

// Unlike in the hello, a bad nickname here costs only the operation. The room's member entry holds
// its own copy of the name, so both are updated, and the broadcast goes to the sender too.
void ServerCore::handle(Session& s, const SetNickname& m) {
  if (!isValidNickname(m.nickname)) {
    return fail(s, MessageType::SetNickname, error::InvalidRequest,
                "the nickname must be at most " + std::to_string(limits::MaxNicknameBytes) +
                    " bytes of text without control characters");
  }
  s.nickname = m.nickname;
  if (!s.room) return;
  if (Member* member = s.room->find(s.actor)) member->nickname = m.nickname;
  broadcast(*s.room, NicknameChanged{s.actor, m.nickname});
}

// Expiry runs at most once every 100 ms, but the room list is flushed on each call. Flushing last
// lets changes marked during expiry go out in the same tick.
void ServerCore::tick() {
  if (now() - lastExpiryCheckMs_ >= 100) {
    lastExpiryCheckMs_ = now();
    expireInactiveSlots();
    closeSilentConnections();
  }
  flushRoomList();
}

// Sending something is not enough to stay: only an accepted hello sets `welcomed`. A session 9,999
// ms old is left alone, and one at 10,000 ms is refused at the next check.
void ServerCore::closeSilentConnections() {
  for (auto& [key, session] : sessions_) {
    if (session->welcomed || session->closing || now() - session->connectedAtMs < HelloTimeoutMs) continue;
    refuse(*session, error::HelloExpected, " said no hello in time",
           "no hello within " + std::to_string(HelloTimeoutMs) + " ms");
  }
}

// Sessions that are already closing are skipped, so each peer keeps the cause it was first given.
void ServerCore::closeAll(int cause, const std::string& message) {
  for (auto& [key, session] : sessions_) {
    if (session->closing) continue;
    outbox_.close(*session, cause, message);
    session->closing = true;
  }
}

// Returns null for an unknown name. The room stays owned by the map, so the pointer must not be
// kept beyond the room's removal.
const Room* ServerCore::findRoom(const std::string& name) const {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : it->second.get();
}

void ServerCore::fail(Session& s, MessageType operation, int code, const std::string& message) {
  outbox_.send(s, OperationFailed{static_cast<std::uint8_t>(operation), code, message});
}

// Sends the failure itself, so a handler that gets false only has to return.
bool ServerCore::requireRoom(Session& s, MessageType operation) {
  if (s.room) return true;
  fail(s, operation, error::NotInRoom, "not in a room");
  return false;
}

// The room check comes first because the master test dereferences s.room; just one failure is sent
// in either case.
bool ServerCore::requireMaster(Session& s, MessageType operation) {
  if (!requireRoom(s, operation)) return false;
  if (s.room->master == s.actor) return true;
  fail(s, operation, error::NotAllowed, "only the master client may do this");
  return false;
}

// Only active sessions are addressed, so a member whose slot is inactive does not get the message.
void ServerCore::broadcast(Room& room, const ServerMessage& message, const Session* except) {
  outbox_.sendToAll(room.activeSessions(), except, message, true);
}

// Makes 16 random bytes into 32 hex digits, high half first: 0xA7 becomes "a7". The bytes come
// from libsodium and not from random_, because the output of a Mersenne Twister can be predicted.
std::string ServerCore::newToken() {
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  static const char* hex = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    token += hex[b >> 4];
    token += hex[b & 15];
  }
  return token;
}

// The room part depends on the session's current state, so a log line meant to name the room must
// be built before the session leaves it.
std::string ServerCore::who(const Session& s) const {
  std::string text = "peer " + std::to_string(s.id);
  if (s.room) text += " (actor " + std::to_string(s.actor) + " in \"" + s.room->name() + "\")";
  return text;
}

}  // namespace rooms::server
