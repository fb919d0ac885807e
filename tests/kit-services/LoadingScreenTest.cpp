/*
 * Checks the loading screen by registering small scenes in a real engine and stepping it frame by
 * frame. A load only starts when it is asked for; the scenes appear during later frames, so each
 * test steps the engine before it looks at the result. In a room the screen also reports its own
 * loading state and asks at intervals whether anyone is still loading, which FakeRoom records.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/kit/LoadingScreen.h"
#include "platform/kit/RoomLoadingState.h"

namespace {

// A room whose other players are still loading until the test says otherwise.
class FakeRoom final : public kit::RoomLoadingState {
 public:
  bool othersLoading = true;
  bool localLoading = false;
  // Mutable because anyPlayerLoading is const but still has to count its calls.
  mutable int looks = 0;
  std::vector<bool> localFlags;

  bool inRoom() const override { return true; }
  bool anyPlayerLoading() const override {
    ++looks;
    // The local player counts too, so the room is not ready until the screen has cleared its own
    // flag.
    return othersLoading || localLoading;
  }
  void setLocalPlayerLoading(bool loading) override {
    localLoading = loading;
    localFlags.push_back(loading);
  }
  float waitOtherPlayersTime() const override { return 3.0f; }
};

class LoadingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.scenes().registerScene(1, "Track", [](engine::Scene& s) { s.createObject("Road"); });
    engine_.scenes().registerScene(2, "Regime", [](engine::Scene& s) { s.createObject("Rules"); });
  }
  // The room state is set on the class, while FakeRoom is a local of one test and already
  // destroyed here. Left in place, the pointer would dangle into the next test.
  void TearDown() override { kit::LoadingScreen::setRoomState(nullptr); }

  void frames(int n) {
    // Sixty frames make one second, the scale behind the frame counts below.
    for (int i = 0; i < n; ++i) engine_.step(1.0f / 60.0f);
  }
  std::vector<std::string> loadedNames() {
    std::vector<std::string> names;
    for (engine::Scene* scene : engine_.scenes().loadedScenes()) names.push_back(scene->name());
    return names;
  }

  engine::Engine engine_;
};

TEST_F(LoadingScreenTest, LoadsATrackWithItsRegimeSceneAdded) {
  kit::LoadingScreen& screen = kit::LoadingScreen::instance();
  EXPECT_TRUE(screen.loaded());
  ASSERT_TRUE(screen.loadTrack("Track", "Regime"));
  EXPECT_FALSE(screen.loaded());
  EXPECT_FALSE(screen.loadScene("Regime")) << "a second load while one runs";
  frames(30);
  EXPECT_TRUE(screen.loaded());
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Track", "Regime"}));
  EXPECT_EQ(engine_.scenes().activeScene().name(), "Track");
  EXPECT_EQ(&kit::LoadingScreen::instance(), &screen) << "the screen survives the scene change";
}

TEST_F(LoadingScreenTest, UnknownSceneIsRefusedAndNothingLoads) {
  kit::LoadingScreen& screen = kit::LoadingScreen::instance();
  // Track is registered, but one unknown name must refuse the pair before either scene starts to
  // load.
  EXPECT_FALSE(screen.loadTrack("Track", "Nowhere"));
  EXPECT_TRUE(engine_.log().capture().contains(engine::LogLevel::Error, "'Nowhere' is not in the scene catalogue"));
  frames(10);
  EXPECT_TRUE(screen.loaded());
  EXPECT_EQ(loadedNames(), std::vector<std::string>{""});
}

TEST_F(LoadingScreenTest, InARoomTheSceneWaitsForEveryPlayerLookingEveryWaitTime) {
  FakeRoom room;
  kit::LoadingScreen::setRoomState(&room);
  kit::LoadingScreen& screen = kit::LoadingScreen::instance();
  ASSERT_TRUE(screen.loadScene("Track"));
  frames(10);
  EXPECT_EQ(room.localFlags, (std::vector<bool>{true, false})) << "loading flag set, then cleared once ready";
  const int firstLooks = room.looks;
  EXPECT_EQ(firstLooks, 1);
  // 540 frames at one look per 3 s give exactly three; asking on every frame would give hundreds.
  frames(60 * 9);  // nine seconds: three more looks, none of them lets the scene in
  EXPECT_EQ(room.looks, firstLooks + 3);
  EXPECT_EQ(loadedNames(), std::vector<std::string>{""});
  EXPECT_FALSE(screen.loaded());

  room.othersLoading = false;
  // The next look may be a whole wait away, hence 3 s of frames and a few more for the load
  // itself.
  frames(60 * 3 + 5);
  EXPECT_EQ(loadedNames(), std::vector<std::string>{"Track"});
  EXPECT_TRUE(screen.loaded());
}

}  // namespace
