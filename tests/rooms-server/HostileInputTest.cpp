// The server trusts nothing a client claims: malformed packets, forged roles, floods.
#include <algorithm>

#include "platform/rooms/protocol/ErrorCodes.h"
#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/ProtocolVersion.h"
#include "servers/rooms/ServerCore.h"
#include "tests/rooms-server/RoomsFixture.h"
#include "tests/rooms-server/ViewRecorder.h"

namespace rooms::test {
namespace {

class HostileInputTest : public RoomsFixture {};

TEST_F(HostileInputTest, MalformedPacketsAreDroppedAndCountedAndTheConnectionSurvives) {
  TestClient& honest = inRoom("honest", "dirty");
  RawPeer& raw = rawPeer("dirty");
  std::vector<std::uint8_t> event;
  // One valid event serves twice: cut short by a byte it is a malformed case, and whole it is the
  // marker sent after all the bad packets.
  encode(RaiseEvent{3, 0, {}}, event);
  const std::vector<std::vector<std::uint8_t>> packets = {
      {0xc1},                                           // a byte MessagePack never uses
      {0x93, 0x0d, 0x03},                               // an array of three with two elements
      std::vector<std::uint8_t>(event.begin(), event.end() - 1),  // truncated
      {0x92, 0x7f, 0x00},                               // an unknown message number
      {0x94, 0x0d, 0xa1, 'x', 0x00, 0x90},              // event code as a string
      {0x92, 0x09, 0xdb, 0xff, 0xff, 0xff, 0xff},       // a string claiming four gigabytes
  };
  for (const auto& packet : packets) raw.sendBytes(packet, ReliableChannel);
  raw.sendBytes(event, ReliableChannel);
  // The marker follows the bad packets on the same reliable channel, which ENet delivers in order.
  // Once it reaches the honest player, the server has already been through all six, so the
  // counters below can be read without a further wait.
  ASSERT_TRUE(pumpUntil([&] { return !honest.recorder->events.empty(); }));
  EXPECT_EQ(server->stats().malformed, packets.size());
  EXPECT_EQ(honest.recorder->events.size(), 1u);
  EXPECT_FALSE(raw.disconnected());
}

TEST_F(HostileInputTest, RolesAndOwnershipAreTheServersNotTheSendersClaim) {
  TestClient& master = inRoom("master", "forgery");
  // The car gives the forged requests a real target, owned by the master and not by the raw peer.
  auto car = master->instantiate("Car", {}, {});
  ASSERT_TRUE(car.has_value());
  ViewRecorder masterView;
  master->registerView(car->viewId, &masterView);
  RawPeer& raw = rawPeer("forgery");
  int masterActor = master->localPlayer()->actorNumber;

  struct Case {
    const char* what;
    ClientMessage message;
    int code;
  };
  // View ids carry their owner: the actor number times 1000 plus a local part. With master actor 1
  // the forged id would be 1007, which the raw peer, being another actor, may not create.
  const std::vector<Case> cases = {
      {"close the master's connection", CloseConnection{masterActor}, error::NotAllowed},
      {"write room properties", SetRoomProperties{{{"tn", "forged"}}}, error::NotAllowed},
      {"close the room", SetRoomFlags{false, std::nullopt}, error::NotAllowed},
      {"load a level", LoadLevel{"forged"}, error::NotAllowed},
      {"create a view in another's range", Instantiate{masterActor * 1000 + 7, "Car", {}, {}}, error::NotAllowed},
      {"destroy another's view", Destroy{car->viewId}, error::NotAllowed},
      {"call a view that does not exist", RemoteCall{424242, "x", 0, {}}, error::InvalidRequest},
  };
  for (const Case& c : cases) raw.send(c.message);
  // Waiting for as many refusals as there are cases makes the indexing below valid. Requests and
  // answers keep their order, so failure i belongs to case i.
  ASSERT_TRUE(pumpUntil([&] { return raw.received<OperationFailed>().size() == cases.size(); }));
  auto failures = raw.received<OperationFailed>();
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(failures[i].code, cases[i].code) << cases[i].what;

  // A stream for someone else's view goes nowhere; it gets no answer, only a count.
  std::vector<std::uint8_t> payload = {0xc3};
  raw.send(StreamWrite{car->viewId, Payload{payload}}, false);
  // The count is exactly one, so the seven requests refused with an answer above are not part of
  // it.
  ASSERT_TRUE(pumpUntil([&] { return server->stats().notAllowed == 1; }));
  // An event's sender is the actor the server knows for the connection.
  raw.send(RaiseEvent{1, 0, {}});
  ASSERT_TRUE(pumpUntil([&] { return !master.recorder->events.empty(); }));
  // The expected number comes from the raw peer's own join reply, since the event message carries
  // no sender field that it could have filled in.
  EXPECT_EQ(master.recorder->events[0].sender, raw.received<RoomJoined>()[0].actor);

  // An error reply alone does not prove that nothing was changed, so the server's own room is
  // inspected: same master, still open, one view, no forged property.
  const server::Room* room = server->core().findRoom("forgery");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->master, masterActor);
  EXPECT_TRUE(room->open);
  EXPECT_EQ(room->views.size(), 1u);
  EXPECT_FALSE(room->properties.count("tn"));
  EXPECT_TRUE(master->inRoom());
  // The refused stream must not have reached the master's copy of the car either.
  EXPECT_EQ(masterView.reads, 0);
  // The recorder is a local of this test while the client belongs to the fixture and lives longer,
  // so the registration by pointer is taken back first.
  master->unregisterView(car->viewId);
}

TEST_F(HostileInputTest, TamperedAndReplayedPacketsAreDroppedAndCounted) {
  TestClient& honest = inRoom("honest", "sealed");
  RawPeer& raw = rawPeer("sealed");
  raw.send(RaiseEvent{5, 1, {std::int64_t{1}}});
  ASSERT_TRUE(pumpUntil([&] { return honest.recorder->events.size() == 1; }));
  // This has to be a copy, because every later send overwrites the peer's last frame.
  const std::vector<std::uint8_t> seen = raw.lastFrame();

  raw.sendFrame(seen, ReliableChannel);  // the same frame again
  std::vector<std::uint8_t> next;
  encode(RaiseEvent{5, 1, {std::int64_t{2}}}, next);
  // Sealing writes into a separate frame, so the encoded bytes stay in clear and can be sent again
  // below as an unsealed packet.
  raw.sendBytes(next, ReliableChannel);
  std::vector<std::uint8_t> tampered = raw.lastFrame();
  tampered.back() ^= 1;
  raw.sendFrame(tampered, ReliableChannel);  // counter 3 with a changed tag
  raw.sendFrame(std::vector<std::uint8_t>(next.begin(), next.end()), ReliableChannel);  // in clear
  raw.send(RaiseEvent{5, 1, {std::int64_t{3}}});
  // Three events are expected, with contents 1, 2 and 3. The replay, the changed frame and the
  // clear one lie between or after the good ones and would show up as extra events or wrong
  // contents.
  ASSERT_TRUE(pumpUntil([&] { return honest.recorder->events.size() == 3; }));
  // The extra steps give a wrongly accepted frame time to arrive before the count is checked
  // again.
  pumpFor(20);
  ASSERT_EQ(honest.recorder->events.size(), 3u);
  EXPECT_EQ(honest.recorder->events[1].content, Arguments{std::int64_t{2}});
  EXPECT_EQ(honest.recorder->events[2].content, Arguments{std::int64_t{3}});
  // One each for the replayed, the tampered and the clear frame.
  EXPECT_EQ(server->stats().unopened, 3u);
  EXPECT_FALSE(raw.disconnected());
}

TEST_F(HostileInputTest, PacketsThatCannotBeReadCostTheSendersBudget) {
  RawPeer& raw = rawPeer();
  raw.send(TimeRequest{0});  // a first sealed packet that opens: junk after it is only dropped
  ASSERT_TRUE(pumpUntil([&] { return raw.received<TimeReply>().size() == 1; }));
  const std::vector<std::uint8_t> junk(40, 0x5a);
  // Five rounds of 50 make 250 junk frames, more than the burst of 200, with a little pumping so
  // that the server takes them in batches.
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 50; ++i) raw.sendFrame(junk, ReliableChannel);
    pumpFor(2);
  }
  for (int i = 0; i < 30; ++i) raw.send(TimeRequest{i});
  // Each request is either served or counted as limited: the first reply plus 30 requests make 31.
  // The sum would overshoot if the junk were counted as rate limited too; it shows up under
  // unopened instead.
  ASSERT_TRUE(pumpUntil([&] { return raw.received<TimeReply>().size() + server->stats().rateLimited == 31; }));
  // The burst of 200 went on junk: most of the real requests found the budget spent.
  ASSERT_TRUE(pumpUntil([&] { return server->stats().unopened == 250; }));
  // More than 20 of the 30 refused leaves at most 9 served, which allows for what the budget
  // regains while the test runs.
  EXPECT_GT(server->stats().rateLimited, 20u);
}

TEST_F(HostileInputTest, AMessageLargerThanAnyClientMessageIsNotReassembled) {
  TestClient& honest = inRoom("honest", "big");
  RawPeer& raw = rawPeer("big");
  raw.sendBytes(std::vector<std::uint8_t>(limits::MaxClientMessageBytes + 1, 0x90), ReliableChannel);
  TestClient& other = inRoom("other", "big");
  // The event comes from a separate connection, so its arrival shows that the server still relays
  // for others, whatever state the raw peer's own channel is in.
  other->raiseEvent(2, {}, Target::Others);
  ASSERT_TRUE(pumpUntil([&] { return !honest.recorder->events.empty(); }));
  EXPECT_EQ(server->stats().malformed, 0u);  // never reassembled, so never handed over to be decoded
  EXPECT_TRUE(honest->inRoom());
}

TEST_F(HostileInputTest, AReliableMessageOverTheBudgetIsAnsweredAndASenderThatKeepsOnIsClosed) {
  // The burst allows about 200 at once, and as many answered drops again before the connection goes.
  struct Case {
    int sent;
    bool closed;
    const char* logSays;
  };
  // With about 200 served and about 200 answered drops, the connection goes at roughly 400
  // messages. 260 stays below that with some 60 refusals, and 600 goes well past it.
  for (const Case& c : {Case{260, false, "each dropped message is answered"},
                        Case{600, true, "disconnected: it kept sending over its budget"}}) {
    RawPeer& raw = rawPeer();
    // Both cases run against the same server and its counters keep growing, so the second case
    // must compare against the value at its own start.
    const std::uint64_t limitedBefore = server->stats().rateLimited;
    for (int i = 0; i < c.sent; ++i) raw.send(TimeRequest{i});
    auto refused = [&] {
      std::size_t count = 0;
      for (const OperationFailed& f : raw.received<OperationFailed>()) {
        // The comparison adds 1 when true. Checking the operation as well keeps refusals of other
        // messages, such as those from joining, out of the count.
        count += f.code == error::OverLimit && f.operation == static_cast<std::uint8_t>(MessageType::TimeRequest);
      }
      return count;
    };
    if (c.closed) {
      ASSERT_TRUE(pumpUntil([&] { return raw.disconnected(); })) << c.sent;
      ASSERT_EQ(raw.received<Goodbye>().size(), 1u);
      EXPECT_EQ(raw.received<Goodbye>()[0].cause, error::OverBudget);
      // About 200 answered drops are expected before the close; 150 leaves room for timing.
      EXPECT_GT(refused(), 150u) << "the drops before the goodbye were not answered";
    } else {
      // Every request is answered: served, or refused as over the budget.
      ASSERT_TRUE(pumpUntil([&] { return raw.received<TimeReply>().size() + refused() == std::size_t(c.sent); }));
      EXPECT_EQ(refused(), server->stats().rateLimited - limitedBefore);
      EXPECT_GT(refused(), 30u);
      // A late disconnect gets a few steps to show itself before the check.
      pumpFor(5);
      EXPECT_FALSE(raw.disconnected());
    }
    // The log is shared by both cases, so each one looks for a text of its own.
    EXPECT_TRUE(std::any_of(serverLog.begin(), serverLog.end(),
                            [&](const std::string& line) { return line.find(c.logSays) != std::string::npos; }))
        << c.logSays;
  }
}

}  // namespace
}  // namespace rooms::test
