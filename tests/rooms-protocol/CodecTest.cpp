// Every message survives encoding; anything else a peer may send is refused with the right status.
#include <gtest/gtest.h>

#include "platform/rooms/protocol/Codec.h"
#include "platform/rooms/protocol/Limits.h"

namespace rooms {
namespace {

// Encodes one sample of every client and server message and checks that it decodes back to an
// equal value, then feeds a table of bad inputs to a decoder and compares the status of each
// refusal. The samples share the byte vectors and the property map below and stand in their
// variant's own order, so that a position in the list equals the variant index. Round trips run
// under the limits of their own direction; the refusals run under the client limits, all through
// one decoder, which must still accept a good message at the end.
const std::vector<std::uint8_t> payloadBytes = {0xca, 0x3f, 0x80, 0x00, 0x00, 0xc3};
const std::vector<std::uint8_t> ticketBytes = {'t', 'i', 'c', 'k', 'e', 't'};
// The codec only has to carry these 32 bytes unchanged; no cipher runs in this test.
const std::vector<std::uint8_t> keyBytes(32, 9);
// Whole-number floats and those past the integers stay floats: 1e19 once came back as an unsigned
// integer no reader took, and poisoned every join of its room.
const Properties someProperties = {{"cn", "Racer"}, {"cci", std::int64_t{-3}}, {"ir", true}, {"x", 2.5},
                                   {"whole", 3.0}, {"huge", 1e19}, {"tiny", -1e300}, {"gone", std::monostate{}}};

// The order must follow the alternatives of ClientMessage, because expectRoundTrips compares each
// element's index() with its position. A new kind of message needs a sample here at its own place,
// or the size check fails.
std::vector<ClientMessage> everyClientMessage() {
  return {Hello{1, "racing", "1.0", "Nick", Payload{ticketBytes}},
          TimeRequest{1234567890123},
          JoinLobby{},
          LeaveLobby{},
          CreateRoom{"room", false, true, 4, 5000, someProperties, {"cn", "ir"}, {0, 255}, {"RPCOnFinishRace"}},
          JoinRoom{"room", "token"},
          JoinRandomRoom{{{"rr", true}}, 4},
          LeaveRoom{true},
          SetNickname{"New"},
          SetPlayerProperties{someProperties},
          SetRoomProperties{{{"tn", "track"}}},
          SetRoomFlags{false, std::nullopt},
          RaiseEvent{1, 1, {std::int64_t{5}, "x", 0.25}},
          RemoteCall{2001, "RPCOnFinishRace", 0, {93.5}},
          Instantiate{2001, "Car", {1.5f, -2, 3}, {0, 0.7071f, 0, 0.7071f}},
          Destroy{2001},
          StreamWrite{2001, Payload{payloadBytes}},
          LoadLevel{"GamePlay"},
          CloseConnection{3}};
}

// Ordered by the alternatives of ServerMessage, as above. The player and view records are used
// twice, inside the lists of RoomJoined and alone in PlayerJoined and Instantiated, so both ways
// of carrying them are compared.
std::vector<ServerMessage> everyServerMessage() {
  PlayerRecord player{2, "Nick", someProperties, true};
  ViewRecord view{2001, 2, "Car", {1, 2, 3}, {0, 0, 0, 1}};
  return {Welcome{1, "eu", 99, Payload{keyBytes}},
          Goodbye{3, "bye"},
          TimeReply{1, 2},
          LobbyJoined{},
          LobbyLeft{},
          RoomList{{RoomEntry{"a", 1, 4, true, {{"rc", "host"}}, false}, RoomEntry{"b", 0, 0, false, {}, true}}, false},
          OperationFailed{7, 32760, "no match"},
          RoomJoined{true, 2, "tok", "room", true, false, 4, 60000, someProperties, {"rc"}, 1, {player}, {view}, "lvl"},
          RoomLeft{},
          PlayerJoined{player},
          PlayerLeft{2, true},
          PlayerExpired{2},
          PlayerPropertiesChanged{2, someProperties},
          RoomPropertiesChanged{{{"tn", "t"}}},
          RoomFlagsChanged{false, true},
          MasterChanged{3},
          EventRaised{1, 2, {}},
          RemoteCallReceived{2001, "UpdateTotalScore", 2, {12.5}},
          Instantiated{view},
          Destroyed{2001},
          StreamRelayed{2001, 2, 777, Payload{payloadBytes}},
          LevelChanged{"GamePlay"},
          NicknameChanged{2, "Other"}};
}

// Each message decodes to itself, and the list holds one message of every kind of the direction.
template <class Variant>
void expectRoundTrips(const std::vector<Variant>& messages, const DecodeLimits& limits) {
  // The count alone would let one kind stand twice while another is absent; together with the
  // index check in the loop it proves that each kind appears once.
  EXPECT_EQ(messages.size(), std::variant_size_v<Variant>);
  Decoder decoder(limits);
  // Reused for the whole list, so encode has to replace the previous message's bytes: leftovers
  // would make the next decode fail.
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    EXPECT_EQ(messages[i].index(), i) << "listed out of order";
    encode(messages[i], bytes);
    Variant decoded;
    // A failed decode leaves nothing worth comparing, so the helper stops here. ASSERT returns
    // from this function only, and the other direction's list still runs.
    ASSERT_EQ(decoder.decode(bytes, decoded), DecodeStatus::Ok) << "message " << i;
    EXPECT_EQ(decoded, messages[i]) << "message " << i;
  }
}

TEST(CodecTest, EveryMessageOfBothDirectionsRoundTrips) {
  expectRoundTrips(everyClientMessage(), clientMessageLimits());
  expectRoundTrips(everyServerMessage(), serverMessageLimits());
}

// The cases below rely on encode writing oversized and non-finite values as they are, so that the
// refusal comes from the decoder.
std::vector<std::uint8_t> encoded(const ClientMessage& message) {
  std::vector<std::uint8_t> bytes;
  encode(message, bytes);
  return bytes;
}

TEST(CodecTest, RefusesWhatAClientMayNotSend) {
  // Used three times: one byte short, one byte too long, and whole at the end as the message that
  // must still decode.
  std::vector<std::uint8_t> hello = encoded(Hello{1, "a", "b", "c", {}});
  // Well formed, but of the other direction: decoding into a ClientMessage must not recognise it.
  std::vector<std::uint8_t> welcome;
  encode(ServerMessage{Welcome{1, "eu", 0, {}}}, welcome);
  Properties tooMany;
  // The keys k0 to k64 all differ, so the map really holds 65 entries and none is merged away.
  for (int i = 0; i < 65; ++i) tooMany.emplace("k" + std::to_string(i), true);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    DecodeStatus status;
  };
  // Malformed covers bytes that do not parse and those that break a limit on strings, counts,
  // payloads or depth. UnknownType means no client message could be identified, BadField that the
  // kind is known but its fields are wrong in number, type or value, and TooLarge that the whole
  // input is over the size limit. Limits taken from the constants are exceeded by exactly one.
  const std::vector<Case> cases = {
      {"empty", {}, DecodeStatus::Malformed},
      {"never-used byte", {0xc1}, DecodeStatus::Malformed},
      {"truncated", std::vector<std::uint8_t>(hello.begin(), hello.end() - 1), DecodeStatus::Malformed},
      {"trailing bytes", [&] { auto b = hello; b.push_back(0xc0); return b; }(), DecodeStatus::Malformed},
      {"not an array", {0x01}, DecodeStatus::UnknownType},
      {"empty array", {0x90}, DecodeStatus::UnknownType},
      {"unknown number", {0x91, 0x63}, DecodeStatus::UnknownType},
      {"a server message", welcome, DecodeStatus::UnknownType},
      {"missing field", {0x91, 0x08}, DecodeStatus::BadField},
      {"extra field", {0x93, 0x08, 0xc3, 0xc3}, DecodeStatus::BadField},
      {"wrong field type", {0x92, 0x08, 0x01}, DecodeStatus::BadField},
      {"event code out of range", {0x94, 0x0d, 0xcd, 0x01, 0x00, 0x00, 0x90}, DecodeStatus::BadField},
      {"an unsigned integer past 64-bit signed", {0x92, 0x0a, 0x81, 0xa1, 'k', 0xcf, 0x8a, 0xc7, 0x23, 0x04, 0x89, 0xe8, 0, 0},
       DecodeStatus::BadField},
      {"int beyond 32 bits", {0x92, 0x10, 0xcf, 0, 0, 0, 1, 0, 0, 0, 0}, DecodeStatus::BadField},
      {"property key empty", {0x92, 0x0a, 0x81, 0xa0, 0xc3}, DecodeStatus::BadField},
      {"duplicate property key", {0x92, 0x0a, 0x82, 0xa1, 'k', 0xc3, 0xa1, 'k', 0xc2}, DecodeStatus::BadField},
      {"property value an array", {0x92, 0x0a, 0x81, 0xa1, 'k', 0x90}, DecodeStatus::BadField},
      {"non-finite position",
       encoded(Instantiate{1001, "Car", {std::numeric_limits<float>::infinity(), 0, 0}, {}}), DecodeStatus::BadField},
      {"string beyond the limit", encoded(SetNickname{std::string(limits::MaxStringBytes + 1, 'n')}),
       DecodeStatus::Malformed},
      {"too many properties", encoded(SetPlayerProperties{tooMany}), DecodeStatus::Malformed},
      {"stream payload beyond the limit",
       encoded(StreamWrite{1001, Payload{std::vector<std::uint8_t>(limits::MaxStreamPayloadBytes + 1)}}),
       DecodeStatus::Malformed},
      {"larger than a client message", std::vector<std::uint8_t>(limits::MaxClientMessageBytes + 1, 0xc0),
       DecodeStatus::TooLarge},
      {"nesting too deep", {0x92, 0x0e, 0x91, 0x91, 0x91, 0x91, 0x90}, DecodeStatus::Malformed},
  };
  Decoder decoder(clientMessageLimits());
  for (const Case& c : cases) {
    ClientMessage out;
    // Comparing the names instead of the enum values makes a failure readable, and EXPECT lets the
    // remaining cases run.
    EXPECT_STREQ(toString(decoder.decode(c.bytes, out)), toString(c.status)) << c.what;
  }
  // The decoder is still good after all that.
  ClientMessage out;
  EXPECT_EQ(decoder.decode(hello, out), DecodeStatus::Ok);
}

}  // namespace
}  // namespace rooms
