// Network instantiation between devices on a real server: the creator's copy and everybody
// else's, players who join later, removal with the owner's object or the owner's leaving, and
// other players' objects held back during a scene load.
#include <gtest/gtest.h>

#include "tests/rooms-harness/RoomsHarness.h"
#include "tests/rooms-views/TestTemplates.h"

namespace rooms::test {
namespace {

// Each test builds its devices on one harness. The templates are given when a device is added, so
// a test can make one device differ from the others.
class NetworkObjectsTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on a harness that did not start.
  void SetUp() override { ASSERT_TRUE(harness.error().empty()) << harness.error(); }

  Device& device(const std::string& nickname) { return harness.addDevice(nickname, testTemplates()); }
  // Gives null while the device has no view with that id, so tests can poll it both for a copy
  // appearing and for one going away.
  static engine::SceneObject* copyOf(const Device& device, int viewId) {
    views::NetworkViewComponent* view = device.objects->find(viewId);
    return view ? &view->sceneObject() : nullptr;
  }

  RoomsHarness harness;
};

TEST_F(NetworkObjectsTest, EveryPlayerGetsACopyAndPlayersWhoJoinLaterToo) {
  Device& owner = device("owner");
  Device& early = device("early");
  Device& late = device("late");
  ASSERT_TRUE(harness.enterRoom(owner, "r"));
  ASSERT_TRUE(harness.enterRoom(early, "r"));

  // The creator's object exists as soon as instantiate() returns; the other devices get theirs
  // through later steps.
  auto& mine = viewOf(owner.objects->instantiate("Box", {1, 2, 3}, glm::angleAxis(1.0f, glm::vec3(0, 1, 0))));
  ASSERT_TRUE(mine.isMine());
  const int id = mine.viewId();
  EXPECT_EQ(mine.ownerActor(), actorOf(owner));

  // Enters only after the object was made, so this device's copy can't come from the original
  // announcement to those present.
  ASSERT_TRUE(harness.enterRoom(late, "r"));
  for (Device* other : {&early, &late}) {
    ASSERT_TRUE(harness.stepUntil([&] { return copyOf(*other, id) != nullptr; })) << other->nickname;
    auto& view = viewOf(copyOf(*other, id));
    engine::SceneObject& copy = view.sceneObject();
    EXPECT_FALSE(view.isMine());
    EXPECT_EQ(view.ownerActor(), mine.ownerActor());
    ASSERT_NE(view.owner(), nullptr);
    EXPECT_EQ(view.owner()->nickname, "owner");
    EXPECT_EQ(view.templateName(), "Box");
    EXPECT_EQ(copy.name(), "Box(Clone)");
    EXPECT_LT(glm::distance(copy.transform().position(), glm::vec3(1, 2, 3)), 1e-5f);
    // The turn was 1 radian about the y axis; comparing the angle with a tolerance allows for
    // rounding on the way.
    EXPECT_NEAR(glm::angle(copy.transform().rotation()), 1.0f, 1e-4f);
    // A second component would mean that one was added beside the template's own.
    EXPECT_EQ(copy.getComponents<views::NetworkViewComponent>().size(), 1u) << "the template's view is the one bound";
  }
}

TEST_F(NetworkObjectsTest, CopiesGoWithTheOwnersObjectAndWithTheOwnerLeaving) {
  Device& owner = device("owner");
  Device& other = device("other");
  ASSERT_TRUE(harness.enterRoom(owner, "r"));
  ASSERT_TRUE(harness.enterRoom(other, "r"));
  auto& first = viewOf(owner.objects->instantiate("Box", {}, {}));
  const int firstId = first.viewId();
  const int secondId = viewOf(owner.objects->instantiate("Box", {}, {})).viewId();
  // Both copies must be there first, or the later checks for a missing copy could pass before it
  // had ever arrived.
  ASSERT_TRUE(harness.stepUntil([&] { return copyOf(other, firstId) && copyOf(other, secondId); }));

  owner.engine->destroy(first.sceneObject());
  ASSERT_TRUE(harness.stepUntil([&] { return copyOf(other, firstId) == nullptr; }));
  // The second object has the same template and owner, so its copy staying shows that removal goes
  // by view id.
  EXPECT_NE(copyOf(other, secondId), nullptr);

  // Leaving with the slot kept still takes the leaver's objects away, on both sides.
  ASSERT_TRUE(owner.client->leaveRoom(true));
  // Waits for both ends, since the other player's copy and the owner's own state change in
  // different steps.
  ASSERT_TRUE(harness.stepUntil([&] { return copyOf(other, secondId) == nullptr && !owner.client->inRoom(); }));
  harness.step();
  EXPECT_TRUE(owner.objects->views().empty());
  // Both objects were made under this name, so null means neither is left in the scene.
  EXPECT_EQ(owner.engine->find("Box(Clone)"), nullptr);
  EXPECT_EQ(other.engine->find("Box(Clone)"), nullptr);
}

TEST_F(NetworkObjectsTest, OtherPlayersObjectsWaitWhileHeldAndLandInTheSceneActiveThen) {
  Device& owner = device("owner");
  Device& loading = device("loading");
  // The scene builds nothing itself, so a box found in it can only be the network copy.
  loading.engine->scenes().registerScene(1, "Race", [](engine::Scene&) {});
  ASSERT_TRUE(harness.enterRoom(owner, "r"));
  ASSERT_TRUE(harness.enterRoom(loading, "r"));
  bool held = true;
  // The flag is captured by reference, so setting it to false later ends the hold at the next
  // look.
  loading.objects->setHold([&] { return held; });

  const int id = viewOf(owner.objects->instantiate("Box", {}, {})).viewId();
  // Shows that the announcement arrived and was set aside, so the missing copy below is due to the
  // hold and not to delay.
  ASSERT_TRUE(harness.stepUntil([&] { return loading.objects->waiting() == 1; }));
  EXPECT_EQ(copyOf(loading, id), nullptr);

  loading.engine->scenes().loadScene("Race");
  // The load gets its step while the hold is still on, so "Race" is the active scene by the time
  // the waiting object is made.
  harness.step();
  held = false;
  harness.step();
  EXPECT_EQ(viewOf(copyOf(loading, id)).sceneObject().scene().name(), "Race");
  // Further steps give any clean-up after the load a chance to run, which the new copy has to
  // survive.
  harness.steps(3);
  EXPECT_NE(copyOf(loading, id), nullptr) << "the load swept the copy away";
}

TEST_F(NetworkObjectsTest, AnUnknownTemplateIsRefusedAndNothingIsSent) {
  Device& owner = device("owner");
  // This device is set up without a "Box" template, as the error awaited below confirms.
  Device& other = harness.addDevice("other", testTemplates({{"Box", "Nothing"}}));
  ASSERT_TRUE(harness.enterRoom(owner, "r"));
  ASSERT_TRUE(harness.enterRoom(other, "r"));

  EXPECT_EQ(owner.objects->instantiate("Nothing", {}, {}), nullptr);
  EXPECT_TRUE(owner.engine->log().capture().contains(engine::LogLevel::Error, "no template \"Nothing\""));

  // A template the receiver lacks: logged there, nothing made, the sender's copy stands.
  ASSERT_NE(owner.objects->instantiate("Box", {}, {}), nullptr);
  // The log line is the sign that the announcement was handled; without waiting for it, the empty
  // view list could just mean that nothing had come yet.
  ASSERT_TRUE(harness.stepUntil([&] {
    return other.engine->log().capture().contains(engine::LogLevel::Error, "no template \"Box\"");
  }));
  EXPECT_TRUE(other.objects->views().empty());
  EXPECT_EQ(owner.objects->views().size(), 1u);
}

}  // namespace
}  // namespace rooms::test
