// Scene catalogue and loading: when loads happen, the asynchronous progress rule, refusals,
// survivors and the loaded notification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

namespace {

using engine::AsyncOperation;
using engine::Behaviour;
using engine::Engine;
using engine::SceneObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::Scene;

constexpr float kFrame = 1.0f / 60.0f;

// Finds its partner by name when it wakes: only works if the whole scene exists by then.
struct Seeker : Behaviour {
  // The scene builder sets this after addComponent has returned, so awake must not run inside
  // addComponent or it would search before the name is there.
  std::string wanted;
  bool found = false;
  void awake() override { found = engine().find(wanted) != nullptr; }
};

// Registers three scenes at build indices 0 to 2 and records the index of each loaded scene in
// notification order. A load is only a request until frames steps the engine, so the tests ask,
// step and then look.
struct SceneLoading : ::testing::Test {
  Engine engine;
  std::vector<int> loadedIndices;
  SceneLoading() {
    auto& scenes = engine.scenes();
    scenes.registerScene(0, "Splash", [](Scene& s) { s.createObject("SplashRoot"); });
    scenes.registerScene(1, "LoginScreen", [](Scene& s) {
      // Second does not exist yet here. If First woke as soon as it got its component, the search
      // would come too early, so the load test shows that waking waits for the whole builder.
      s.createObject("First").addComponent<Seeker>().wanted = "Second";
      s.createObject("Second");
    });
    scenes.registerScene(2, "Regime", [](Scene& s) { s.createObject("RegimeRoot"); });
    scenes.addSceneLoadedListener([this](Scene& s, LoadSceneMode) { loadedIndices.push_back(s.buildIndex()); });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  std::vector<std::string> loadedNames() const {
    std::vector<std::string> names;
    for (Scene* s : const_cast<Engine&>(engine).scenes().loadedScenes()) names.push_back(s->name());
    return names;
  }
};

TEST_F(SceneLoading, LoadHappensAtTheStartOfTheNextFrameAndWakesTheSceneAsAWhole) {
  SceneObject& old = engine.createObject("Old");
  // The Ref turns false once its object is gone, so it can still be asked after the load, when the
  // plain reference old must no longer be used.
  Ref<SceneObject> oldRef = old.ref();
  ASSERT_TRUE(engine.scenes().loadScene("LoginScreen"));
  EXPECT_TRUE(oldRef);
  EXPECT_EQ(engine.find("First"), nullptr);
  frames(1);
  EXPECT_FALSE(oldRef);
  SceneObject* first = engine.find("First");
  ASSERT_NE(first, nullptr);
  const Seeker* seeker = first->getComponent<Seeker>();
  ASSERT_NE(seeker, nullptr);
  EXPECT_TRUE(seeker->found);
  EXPECT_TRUE(seeker->started());  // woke and started in the same frame
  EXPECT_EQ(engine.scenes().activeScene().name(), "LoginScreen");
  EXPECT_EQ(loadedIndices, (std::vector<int>{1}));
}

TEST_F(SceneLoading, AdditiveLoadKeepsTheActiveSceneAndSingleLoadReplacesAll) {
  engine.scenes().loadScene(0);
  frames(1);
  engine.scenes().loadScene("Regime", LoadSceneMode::Additive);
  frames(1);
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Splash", "Regime"}));
  // An additive load leaves Splash, index 0, as the active scene even though Regime was loaded
  // later.
  EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 0);
  EXPECT_NE(engine.scenes().sceneByName("Regime"), nullptr);
  EXPECT_EQ(engine.scenes().sceneByBuildIndex(2)->name(), "Regime");
  engine.scenes().loadScene(1);
  frames(1);
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"LoginScreen"}));
  EXPECT_EQ(engine.find("SplashRoot"), nullptr);
  EXPECT_EQ(engine.find("RegimeRoot"), nullptr);
  // One notification per load, in load order and with the additive one included: Splash 0, Regime
  // 2, LoginScreen 1.
  EXPECT_EQ(loadedIndices, (std::vector<int>{0, 2, 1}));
}

TEST_F(SceneLoading, AsyncProgressRisesToPointNineThenActivatesAndFinishes) {
  // With three loading frames each step adds 0.9 / 3 = 0.3, so progress reads 0.3, 0.6 and 0.9.
  // The fourth step activates the scene and jumps to 1.0.
  engine.scenes().setLoadingFrames(3);
  AsyncOperation op = engine.scenes().loadSceneAsync(1);
  bool completed = false;
  op.onCompleted([&] { completed = true; });
  const struct {
    float progress;
    bool done;
  } expected[] = {{0.3f, false}, {0.6f, false}, {0.9f, false}, {1.0f, true}};
  EXPECT_FLOAT_EQ(op.progress(), 0.0f);
  for (const auto& e : expected) {
    frames(1);
    EXPECT_NEAR(op.progress(), e.progress, 1e-6);
    EXPECT_EQ(op.isDone(), e.done);
    // The objects of the scene must appear in the very frame in which isDone turns true.
    EXPECT_EQ(engine.find("First") != nullptr, e.done);
  }
  EXPECT_TRUE(completed);
}

TEST_F(SceneLoading, HeldActivationWaitsAtPointNine) {
  engine.scenes().setLoadingFrames(2);
  AsyncOperation op = engine.scenes().loadSceneAsync("LoginScreen");
  op.setAllowSceneActivation(false);
  // Two loading frames and one activating frame would be over by the third step, so six steps show
  // that the hold keeps progress at 0.9.
  frames(6);
  EXPECT_NEAR(op.progress(), 0.9f, 1e-6);
  EXPECT_FALSE(op.isDone());
  EXPECT_EQ(engine.find("First"), nullptr);
  op.setAllowSceneActivation(true);
  frames(1);
  EXPECT_TRUE(op.isDone());
  EXPECT_NE(engine.find("First"), nullptr);
}

TEST_F(SceneLoading, UnknownScenesAreRefusedAndNothingChanges) {
  SceneObject& current = engine.createObject("Current");
  Ref<SceneObject> currentRef = current.ref();
  EXPECT_FALSE(engine.scenes().loadScene(42));
  EXPECT_FALSE(engine.scenes().loadScene("Nowhere"));
  AsyncOperation byIndex = engine.scenes().loadSceneAsync(42);
  AsyncOperation byName = engine.scenes().loadSceneAsync("Nowhere");
  frames(10);
  for (const AsyncOperation& op : {byIndex, byName}) {
    EXPECT_EQ(op.progress(), 0.0f);
    EXPECT_FALSE(op.isDone());
  }
  EXPECT_TRUE(currentRef);
  EXPECT_TRUE(loadedIndices.empty());
  // Each of the four refused requests logs one error, the two asynchronous ones as well. Their
  // handles can still be asked and are at zero and unfinished after ten frames.
  EXPECT_EQ(engine.log().capture().count(engine::LogLevel::Error), 4u);
  EXPECT_TRUE(engine.log().capture().contains("Nowhere"));
  EXPECT_TRUE(engine.log().capture().contains("42"));
}

TEST_F(SceneLoading, MarkedObjectsSurviveSceneChangesWithTheirChildren) {
  SceneObject& bus = engine.createObject("MessagingSystem");
  SceneObject& child = engine.createObject("Queue", &bus.transform());
  // Only the child is passed in, yet root and child both move to the survivors' scene. Two loads
  // follow, because surviving the first would not show that the mark lasts.
  engine.keepAcrossScenes(child);  // marks the root
  Ref<SceneObject> busRef = bus.ref();
  Ref<SceneObject> childRef = child.ref();
  engine.scenes().loadScene(0);
  frames(1);
  engine.scenes().loadScene(1);
  frames(1);
  EXPECT_TRUE(busRef);
  EXPECT_TRUE(childRef);
  EXPECT_EQ(engine.find("MessagingSystem"), &bus);
  EXPECT_EQ(bus.scene().kind(), Scene::Kind::Survivors);
  EXPECT_EQ(child.scene().kind(), Scene::Kind::Survivors);
}

TEST_F(SceneLoading, LoadingRoutineSeesTheProgressAndDiesWithItsScene) {
  // The loading pattern: a routine on the old scene polls the progress each frame.
  struct Loader : Behaviour {
    // Points at a vector owned by the test, because the Loader is destroyed with its scene before
    // the values are checked.
    std::vector<float>* seen = nullptr;
    void start() override { startRoutine(load()); }
    engine::Routine load() {
      AsyncOperation op = engine().scenes().loadSceneAsync(1);
      while (!op.isDone()) {
        seen->push_back(op.progress());
        co_await engine::NextFrame{};
      }
      seen->push_back(-1.0f);  // never reached: the routine ends with the old scene
    }
  };
  std::vector<float> seen;
  engine.scenes().setLoadingFrames(2);
  engine.createObject("Loader").addComponent<Loader>().seen = &seen;
  frames(6);
  // Two loading frames add 0.45 each: the routine records 0 in the first frame, 0.45 in the second
  // and 0.9 in the third. The fourth step replaces the scene before the routine resumes, so
  // neither 1.0 nor -1 is recorded.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 0.0f, 1e-6);
  EXPECT_NEAR(seen[1], 0.45f, 1e-6);
  EXPECT_NEAR(seen[2], 0.9f, 1e-6);
  EXPECT_NE(engine.find("First"), nullptr);
}

}  // namespace
