// The client's network condition: under 20% loss and 100 ms delay each way, reliable traffic still arrives
// complete and in order, and a streamed copy extrapolated by its lag stays near its owner; a client that
// stalls for seconds stays connected.
#include <chrono>
#include <cmath>

#include "tests/rooms-server/RoomsFixture.h"
#include "tests/rooms-server/ViewRecorder.h"

namespace rooms::test {
namespace {

class BadNetworkTest : public RoomsFixture {
 protected:
  // Gets into the room on a clean line, then turns the bad line on: the handshake is not what is measured,
  // and under this much loss the transport's back-off can stretch it past any sensible test budget.
  TestClient& onABadLine(const std::string& nickname, std::uint64_t seed) {
    TestClient& c = inRoom(nickname, "bad-line");
    c->setNetworkCondition(NetworkCondition{100, 10, 20.0, seed});
    return c;
  }
};

TEST_F(BadNetworkTest, ReliableMessagesAllArriveInOrder) {
  TestClient& sender = onABadLine("sender", 11);
  TestClient& receiver = onABadLine("receiver", 12);
  constexpr int Count = 25;
  for (int i = 0; i < Count; ++i) {
    sender->raiseEvent(5, {std::int64_t{i}}, Target::All);
    if (i % 10 == 0) sender->setPlayerProperties({{"n", std::int64_t{i}}});
    pump();
  }
  for (TestClient* c : {&sender, &receiver}) {
    ASSERT_TRUE(pumpUntil([&] { return c->recorder->events.size() == Count; }, 30'000));
    for (int i = 0; i < Count; ++i) EXPECT_EQ(c->recorder->events[i].content, (Arguments{std::int64_t{i}}));
    ASSERT_TRUE(pumpUntil([&] { return c->recorder->playerUpdates.size() == 3; }, 30'000));
    EXPECT_EQ(c->recorder->playerUpdates.back().first.properties.at("n"), Value(std::int64_t{20}));
  }
  EXPECT_GT(sender->droppedDatagrams(), 0u);  // the line really lost some
  EXPECT_GT(receiver->droppedDatagrams(), 0u);
}

TEST_F(BadNetworkTest, AStreamedCopyExtrapolatedByItsLagStaysNearItsOwner) {
  TestClient& owner = onABadLine("owner", 21);
  TestClient& watcher = onABadLine("watcher", 22);
  auto car = owner->instantiate("Car", {}, {});
  ASSERT_TRUE(car.has_value());
  ASSERT_TRUE(pumpUntil([&] { return !watcher.recorder->instantiated.empty(); }, 30'000));

  // The owner drives along x at 20 m/s by the server's clock.
  constexpr float Speed = 20;
  constexpr float TeleportDistance = 5;
  const std::int64_t start = owner->serverTimeMs();
  auto ownerX = [&](std::int64_t serverMs) { return Speed * static_cast<float>(serverMs - start) / 1000.0f; };
  ViewRecorder ownerView, copyView;
  ownerView.writer = [&](StreamWriter& w) {
    w.write(Vector3{ownerX(owner->serverTimeMs()), 0, 0});
    w.write(Vector3{Speed, 0, 0});
  };
  float worst = 0;
  copyView.reader = [&](StreamReader& r, const StreamInfo& info) {
    Vector3 position = r.readVector3();
    Vector3 velocity = r.readVector3();
    ASSERT_FALSE(r.failed());
    std::int64_t now = watcher->serverTimeMs();
    float lag = static_cast<float>(std::llabs(now - info.sentServerTimeMs)) / 1000.0f;
    float extrapolated = position.x + velocity.x * lag;
    worst = std::max(worst, std::fabs(extrapolated - ownerX(now)));
  };
  owner->registerView(car->viewId, &ownerView);
  watcher->registerView(car->viewId, &copyView);
  ASSERT_TRUE(pumpUntil([&] { return copyView.reads >= 20; }, 30'000));
  EXPECT_LT(worst, TeleportDistance);
  EXPECT_GT(owner->droppedDatagrams() + watcher->droppedDatagrams(), 0u);
  owner->unregisterView(car->viewId);
  watcher->unregisterView(car->viewId);
}

// A device that stops servicing its connection for seconds (a scene load) while the room goes on
// talking to it: the server's retransmissions to it back off no further than a second, neither end
// calls the connection lost, and afterwards everything said meanwhile arrives in order.
TEST_F(BadNetworkTest, AClientStalledForSecondsStaysConnectedAndHearsWhatWasSaid) {
  TestClient& talker = inRoom("talker", "stall");
  TestClient& stalled = inRoom("stalled", "stall");
  constexpr int Count = 16;
  const auto stallStart = std::chrono::steady_clock::now();
  for (int i = 0; i < Count; ++i) {
    ASSERT_TRUE(talker->raiseEvent(5, {std::int64_t{i}}, Target::Others));
    // Half a second of real time for the server and the talker only.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) {
      server->serviceOnce(1);
      talker->service();
    }
  }
  ASSERT_GE(std::chrono::steady_clock::now() - stallStart, std::chrono::seconds(8));
  ASSERT_TRUE(pumpUntil([&] { return stalled.recorder->events.size() == Count; }, 30'000));
  for (int i = 0; i < Count; ++i) EXPECT_EQ(stalled.recorder->events[i].content, (Arguments{std::int64_t{i}}));
  EXPECT_TRUE(stalled.recorder->disconnects.empty());
  EXPECT_TRUE(talker.recorder->disconnects.empty());
  EXPECT_TRUE(stalled->inRoom());
}

}  // namespace
}  // namespace rooms::test
