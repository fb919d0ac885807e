/*
 * Checks the waves of walkers that are cloned under spawn points: when they come, which template
 * each point gets, how fast they walk and how long they live. The fixture fills the spawner's
 * template and spawn-point lists, and each test then steps the clock past the first wave at 5 s
 * and, where needed, the second at 25 s. The clones are children of their spawn points, so the
 * tests read results from the scene hierarchy and not from a list of walkers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/animation/CharacterMovement.h"
#include "platform/engine/Transform.h"
#include "race/scenery/DesertClone.h"
#include "tests/race/scenery/SceneryScene.h"

namespace {

using scenerytest::SceneryScene;

class DesertWalkersTest : public ::testing::Test {
 protected:
  // Three walker templates as the scene has them: the walk behaviour with its own defaults
  // (a lifetime of 40 s), which the walkers' table overrides.
  void SetUp() override {
    // The order of this list is the order of the cycle, so the number in a clone's name tells
    // which turn produced it.
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& walker = scene.engine.createTemplate("Walker" + std::to_string(i));
      walker.addComponent<arcade::CharacterMovement>();
      desert.Player.emplace_back(walker);
    }
  }

  // Must run before the first wave at 5 s. The tests vary the count against the three templates to
  // make the cycle fit a wave exactly or run over into the next.
  void addSpawnPoints(int count) {
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& point = scene.engine.createObject("Spawn" + std::to_string(i));
      point.transform().setPosition({10.0f * static_cast<float>(i), 0.0f, 0.0f});
      desert.SpawnParent.emplace_back(point);
    }
  }

  // The names of the walkers under each spawn point, in spawn-point order.
  std::vector<std::string> walkers() const {
    std::vector<std::string> names;
    for (const auto& point : desert.SpawnParent) {
      const engine::Transform& placed = point->transform();
      for (int i = 0; i < placed.childCount(); ++i) {
        const engine::SceneObject& walker = placed.child(i)->sceneObject();
        // An object marked destroyed may still hang under its parent, so it is left out of the
        // list.
        if (!walker.isDestroyed()) names.push_back(point->name() + ":" + walker.name());
      }
    }
    return names;
  }

  // Child 0 is the walker of the first wave as long as it lives. The child and its component must
  // exist, since both are dereferenced.
  static arcade::CharacterMovement& walk(engine::SceneObject& point, int child = 0) {
    return *point.transform().child(child)->sceneObject().getComponent<arcade::CharacterMovement>();
  }

  SceneryScene scene;
  race::DesertClone& desert = scene.engine.createObject("Desert").addComponent<race::DesertClone>();
};

TEST_F(DesertWalkersTest, FirstWaveAfterFiveSecondsCyclesTheTemplatesAndTheNextWaveStartsOverAtTheFirst) {
  addSpawnPoints(3);
  scene.seconds(4.9f);
  EXPECT_TRUE(walkers().empty());
  scene.seconds(0.2f);
  EXPECT_EQ(walkers(), (std::vector<std::string>{"Spawn0:Walker0(Clone)", "Spawn1:Walker1(Clone)", "Spawn2:Walker2(Clone)"}));
  EXPECT_EQ(desert.Go.get(), &desert.SpawnParent[2]->transform().child(0)->sceneObject());
  EXPECT_FLOAT_EQ(walk(*desert.SpawnParent[0])._speed, 4.0f);
  EXPECT_FLOAT_EQ(walk(*desert.SpawnParent[1])._speed, 4.0f);
  // The third walker's speed is drawn at random from whole numbers, so the test accepts the four
  // possible values and does not fix one.
  const float drawn = walk(*desert.SpawnParent[2])._speed;
  EXPECT_TRUE(drawn == 1.0f || drawn == 2.0f || drawn == 3.0f || drawn == 4.0f) << drawn;
  EXPECT_FLOAT_EQ(walk(*desert.SpawnParent[0]).Delay, 120.0f);
  EXPECT_FLOAT_EQ(walk(*desert.SpawnParent[1]).Delay, 80.0f);
  EXPECT_FLOAT_EQ(walk(*desert.SpawnParent[2]).Delay, 50.0f);
  // Three turns with three templates bring the index back to 0, which is why the second wave
  // repeats the first.
  EXPECT_EQ(desert.Index, 0);

  scene.seconds(20.0f);  // the second wave, 25 s in
  EXPECT_EQ(walkers(), (std::vector<std::string>{"Spawn0:Walker0(Clone)", "Spawn0:Walker0(Clone)", "Spawn1:Walker1(Clone)",
                                                 "Spawn1:Walker1(Clone)", "Spawn2:Walker2(Clone)", "Spawn2:Walker2(Clone)"}));
}

// With two points and three templates, the first wave takes templates 0 and 1 and the second goes
// on with 2 and then wraps to 0. The index is therefore not reset between waves.
TEST_F(DesertWalkersTest, TheTemplateCycleCarriesOverFromWaveToWave) {
  addSpawnPoints(2);
  scene.seconds(5.1f);
  EXPECT_EQ(walkers(), (std::vector<std::string>{"Spawn0:Walker0(Clone)", "Spawn1:Walker1(Clone)"}));
  scene.seconds(20.0f);
  EXPECT_EQ(walkers(), (std::vector<std::string>{"Spawn0:Walker0(Clone)", "Spawn0:Walker2(Clone)", "Spawn1:Walker1(Clone)",
                                                 "Spawn1:Walker0(Clone)"}));
}

TEST_F(DesertWalkersTest, EachWalkerLivesAsLongAsItsKindAndWalksAwayFromItsSpawnPoint) {
  addSpawnPoints(3);
  scene.seconds(5.1f);
  // Held as references that turn false once the object is destroyed, so each walker can be
  // followed without relying on its child position while new waves arrive.
  engine::Ref<engine::SceneObject> first(desert.SpawnParent[0]->transform().child(0)->sceneObject());
  engine::Ref<engine::SceneObject> second(desert.SpawnParent[1]->transform().child(0)->sceneObject());
  engine::Ref<engine::SceneObject> third(desert.SpawnParent[2]->transform().child(0)->sceneObject());
  const float startZ = first->transform().localPosition().z;
  scene.seconds(1.0f);
  // Speed 4 for one second gives 4 units along the local z axis.
  EXPECT_NEAR(first->transform().localPosition().z - startZ, 4.0f, 1e-3f);

  // The wave came at 5 s; the templates' own 40 s lifetime would have removed them all by 45 s.
  scene.seconds(49.0f);  // 55.1 s
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  EXPECT_FALSE(third);
  // Lifetimes count from the wave at 5 s: 50, 80 and 120 s end at 55, 85 and 125 s. Each check
  // falls 0.1 s after one of these ends.
  scene.seconds(30.0f);  // 85.1 s
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  scene.seconds(40.0f);  // 125.1 s
  EXPECT_FALSE(first);
}

// The cycle keeps its length of three even with two templates in the list. The third point gets
// nothing, where a cycle cut to the list's size would have given it Walker0, and the index still
// wraps to 0.
TEST_F(DesertWalkersTest, AMissingTemplateSkipsItsTurnWithAWarning) {
  addSpawnPoints(3);
  desert.Player.resize(2);
  scene.seconds(5.1f);
  EXPECT_EQ(walkers(), (std::vector<std::string>{"Spawn0:Walker0(Clone)", "Spawn1:Walker1(Clone)"}));
  EXPECT_TRUE(scene.engine.log().capture().contains(engine::LogLevel::Warning, "no walker template 2"));
  EXPECT_EQ(desert.Index, 0);
}

}  // namespace
