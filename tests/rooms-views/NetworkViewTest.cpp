// A network view between devices on a real server: remote calls by method name to all or to the
// others, and the state stream of the observed components in order, the transform sync included.
#include <gtest/gtest.h>

#include "tests/rooms-harness/RoomsHarness.h"
#include "tests/rooms-views/TestTemplates.h"

namespace rooms::test {
namespace {

struct Call {
  std::string device;
  Arguments args;
  int sender;
};

class NetworkViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness.error().empty()) << harness.error();
    ASSERT_TRUE(harness.enterRoom(owner, "r"));
    ASSERT_TRUE(harness.enterRoom(other, "r"));
    mine = &viewOf(owner.objects->instantiate("Box", {}, {}));
    ASSERT_TRUE(harness.stepUntil([&] { return other.objects->find(mine->viewId()) != nullptr; }));
    copy = other.objects->find(mine->viewId());
  }

  // Receivers of "Hit" on both copies, each on a component of its own, noting who ran them.
  std::vector<engine::Component*> listen(std::vector<Call>& calls) {
    std::vector<engine::Component*> receivers;
    for (auto [view, name] : {std::pair{mine, "owner"}, std::pair{copy, "other"}}) {
      auto& receiver = view->sceneObject().addComponent<Score>();
      view->registerRemoteCall(receiver, "Hit", [&calls, name](const Arguments& args, int sender) {
        calls.push_back({name, args, sender});
      });
      receivers.push_back(&receiver);
    }
    return receivers;
  }

  RoomsHarness harness;
  Device& owner = harness.addDevice("owner", testTemplates());
  Device& other = harness.addDevice("other", testTemplates());
  views::NetworkViewComponent* mine = nullptr;
  views::NetworkViewComponent* copy = nullptr;
};

TEST_F(NetworkViewTest, RemoteCallsReachAllOrTheOthersWithTheirArguments) {
  struct Case {
    Target target;
    bool fromOwner;
    std::vector<std::string> runOn;  // in order
  };
  const Case cases[] = {
      {Target::All, true, {"owner", "other"}},  // the caller's own copy runs at once
      {Target::Others, true, {"other"}},
      {Target::All, false, {"other", "owner"}},
      {Target::Others, false, {"owner"}},
  };
  for (const Case& c : cases) {
    std::vector<Call> calls;
    const auto receivers = listen(calls);
    views::NetworkViewComponent* caller = c.fromOwner ? mine : copy;
    const int callerActor = actorOf(c.fromOwner ? owner : other);
    ASSERT_TRUE(caller->remoteCall("Hit", c.target, {2.5, std::string("pow")}));
    if (c.target == Target::All) {
      ASSERT_EQ(calls.size(), 1u) << "the caller's own copy did not run at once";
    }
    harness.stepUntil([&] { return calls.size() >= c.runOn.size(); });
    harness.steps(20);  // nothing more may come
    ASSERT_EQ(calls.size(), c.runOn.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].device, c.runOn[i]);
      EXPECT_EQ(calls[i].sender, callerActor);
      EXPECT_EQ(calls[i].args, (Arguments{2.5, std::string("pow")}));
    }
    // Each case listens afresh: the last case's receivers go with their components.
    for (engine::Component* receiver : receivers) receiver->engine().destroy(*receiver);
  }
}

TEST_F(NetworkViewTest, ACallWithNoLiveReceiverWaitsItsTimeThenGoesWithAWarning) {
  std::vector<Call> calls;
  const auto receivers = listen(calls);
  other.engine->destroy(*receivers[1]);
  ASSERT_TRUE(mine->remoteCall("Hit", Target::Others));
  ASSERT_TRUE(harness.stepUntil([&] {
    return other.engine->log().capture().contains(engine::LogLevel::Warning, "\"Hit\" on Box(Clone) dropped unheard");
  }));
  EXPECT_TRUE(calls.empty());
}

// The owner calls at once after the instantiate; the other device makes the object only after
// a scene load (it holds other players' objects meanwhile) and its receiver starts later still.
TEST_F(NetworkViewTest, CallsThatComeBeforeTheObjectIsMadeAreHeardInOrderOnceItIs) {
  Device& loading = harness.addDevice("loading", testTemplates());
  ASSERT_TRUE(harness.enterRoom(loading, "r"));
  bool held = true;
  loading.objects->setHold([&] { return held; });
  views::NetworkViewComponent& early = viewOf(owner.objects->instantiate("Box", {}, {}));
  ASSERT_TRUE(early.remoteCall("Hit", Target::Others, {1}));
  ASSERT_TRUE(early.remoteCall("Hit", Target::Others, {2}));
  // The reliable channel is ordered: once this write is heard, so were the calls.
  ASSERT_TRUE(owner.client->setPlayerProperties({{"called", true}}));
  const int ownerActor = actorOf(owner);
  ASSERT_TRUE(harness.stepUntil([&] {
    const CurrentRoom* room = loading.client->currentRoom();
    return room && room->players.at(ownerActor).properties.count("called") == 1;
  }));
  ASSERT_EQ(loading.objects->find(early.viewId()), nullptr);

  held = false;
  ASSERT_TRUE(harness.stepUntil([&] { return loading.objects->find(early.viewId()) != nullptr; }));
  views::NetworkViewComponent& copyMadeLate = *loading.objects->find(early.viewId());
  std::vector<Arguments> heard;
  auto& receiver = copyMadeLate.sceneObject().addComponent<Score>();
  copyMadeLate.registerRemoteCall(receiver, "Hit", [&](const Arguments& args, int sender) {
    EXPECT_EQ(sender, ownerActor);
    heard.push_back(args);
  });
  EXPECT_EQ(heard, (std::vector<Arguments>{{1}, {2}}));
  ASSERT_TRUE(early.remoteCall("Hit", Target::Others, {3}));
  ASSERT_TRUE(harness.stepUntil([&] { return heard.size() == 3; }));
  EXPECT_EQ(heard.back(), (Arguments{3}));
  EXPECT_FALSE(loading.engine->log().capture().contains("dropped unheard"));
}

TEST_F(NetworkViewTest, TheStreamCarriesTheObservedComponentsInOrder) {
  auto& score = *mine->sceneObject().getComponent<Score>();
  auto& seen = copy->sceneObject().getComponent<Score>()->seen;
  auto& placed = copy->sceneObject().transform();
  mine->sceneObject().transform().setPositionAndRotation({4, 0, -2}, glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
  score.value = 7;
  ASSERT_TRUE(harness.stepUntil([&] { return !seen.empty() && seen.back() == 7; }));
  EXPECT_LT(glm::distance(placed.position(), glm::vec3(4, 0, -2)), 1e-5f);
  EXPECT_NEAR(glm::angle(placed.rotation()), 0.5f, 1e-4f);
  EXPECT_EQ(copy->unreadableUpdates(), 0u);

  // A disabled sync on the owner sends no placement; the score still comes, in its place.
  mine->sceneObject().getComponent<views::NetworkTransformSync>()->setEnabled(false);
  mine->sceneObject().transform().setPosition({9, 9, 9});
  score.value = 8;
  ASSERT_TRUE(harness.stepUntil([&] { return seen.back() == 8; }));
  EXPECT_LT(glm::distance(placed.position(), glm::vec3(4, 0, -2)), 1e-5f);

  // A disabled sync on a copy keeps the copy where it is.
  mine->sceneObject().getComponent<views::NetworkTransformSync>()->setEnabled(true);
  copy->sceneObject().getComponent<views::NetworkTransformSync>()->setEnabled(false);
  score.value = 9;
  ASSERT_TRUE(harness.stepUntil([&] { return seen.back() == 9; }));
  EXPECT_LT(glm::distance(placed.position(), glm::vec3(4, 0, -2)), 1e-5f);
  EXPECT_EQ(copy->unreadableUpdates(), 0u);
}

TEST_F(NetworkViewTest, AStreamItsReaderCannotReadIsCountedAndLoggedOnce) {
  Device& mismatched = harness.addDevice("mismatched", testTemplates({{"Box", "Twice"}}));
  ASSERT_TRUE(harness.enterRoom(mismatched, "r"));
  ASSERT_TRUE(harness.stepUntil([&] { return mismatched.objects->find(mine->viewId()) != nullptr; }));
  views::NetworkViewComponent& twice = *mismatched.objects->find(mine->viewId());
  ASSERT_TRUE(harness.stepUntil([&] { return twice.unreadableUpdates() >= 3; }));
  const auto& lines = mismatched.engine->log().capture().entries();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const engine::LogEntry& e) { return e.text.find("does not match") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace rooms::test
