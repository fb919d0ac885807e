// Fuzzes the server's door: the packet decoder and the logic behind it.
//
// The whole input is first decoded as one packet in each direction; whatever decodes must encode to a form
// that decodes again to the same bytes. Then the input is read as a conversation: chunks of
// [length][connection][bytes] fed to a server core with four connections that are past their handshake.
// Their packets come unsealed: the sealed frames have tests of their own, and fuzzing through the cipher would
// only test that it refuses everything.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/rooms/protocol/Codec.h"
#include "servers/rooms/ServerCore.h"

namespace {

using namespace rooms;

template <class Message>
void checkRoundTrip(Decoder& decoder, std::span<const std::uint8_t> input) {
  Message decoded;
  if (decoder.decode(input, decoded) != DecodeStatus::Ok) return;
  std::vector<std::uint8_t> once, twice;
  encode(decoded, once);
  Message again;
  if (decoder.decode(once, again) != DecodeStatus::Ok) std::abort();
  encode(again, twice);
  if (once != twice) std::abort();
}

// Encodes what the server sends, so the encoder runs on every reply, and checks every reply decodes.
struct CheckingOutbox final : server::Outbox {
  Decoder decoder{serverMessageLimits()};
  std::vector<std::uint8_t> bytes;
  void check(const ServerMessage& message) {
    encode(message, bytes);
    ServerMessage decoded;
    if (decoder.decode(bytes, decoded) != DecodeStatus::Ok) std::abort();
  }
  void send(server::Session&, const ServerMessage& message) override { check(message); }
  void sendToAll(std::span<server::Session* const>, const server::Session*, const ServerMessage& message,
                 bool) override {
    check(message);
  }
  void close(server::Session&, int, const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> input(data, size);
  static Decoder clientDecoder(clientMessageLimits());
  static Decoder serverDecoder(serverMessageLimits());
  checkRoundTrip<ClientMessage>(clientDecoder, input);
  checkRoundTrip<ServerMessage>(serverDecoder, input);

  server::ServerConfig config;
  server::ServerLog log;
  log.setSink([](server::Level, std::string_view) {});
  server::ServerStats stats;
  CheckingOutbox outbox;
  std::int64_t clock = 0;
  server::ServerCore core(config, outbox, log, stats, [&clock] { return clock; });
  std::vector<server::Session*> sessions;
  for (int i = 0; i < 4; ++i) {
    server::Session& s = core.connect(nullptr, "fuzz");
    s.welcomed = true;
    s.accountId = "account-" + std::to_string(i % 2);  // two accounts, so rejoins meet both answers
    s.nickname = "fuzz";
    sessions.push_back(&s);
  }
  std::size_t at = 0;
  while (at + 2 <= size) {
    std::size_t length = std::min<std::size_t>(data[at], size - at - 2);
    server::Session& s = *sessions[data[at + 1] % sessions.size()];
    core.receive(s, data[at + 1] / 128, input.subspan(at + 2, length));
    at += 2 + length;
    clock += 250;  // time passes between packets, so slots expire and budgets refill
    core.tick();
  }
  for (server::Session* s : sessions) core.disconnect(*s);
  return 0;
}
