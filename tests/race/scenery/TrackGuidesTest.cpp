/*
 * Checks the triggers that guide cars around the track by driving a car into a zone and reading
 * which pieces are shown. The fixture creates the pieces in the state opposite to the one the
 * first entry should leave, so each check proves a change. The opening's behaviour also keeps a
 * static flag, which separates the first entry from later ones.
 */
#include <gtest/gtest.h>

#include "race/scenery/DirectionArrowManager.h"
#include "race/scenery/UnblockFirstTurn.h"
#include "tests/race/scenery/SceneryScene.h"

namespace {

using scenerytest::SceneryScene;

class TrackGuidesTest : public ::testing::Test {
 protected:
  engine::SceneObject& piece(const char* name, bool shown) {
    engine::SceneObject& object = scene.engine.createObject(name);
    object.setActive(shown);
    return object;
  }

  // Must stay the first member: the initialisers below run in declaration order and create their
  // objects in this scene.
  SceneryScene scene;
  engine::SceneObject& blocker = piece("Blocker", true);
  engine::SceneObject& firstTurn = piece("FirstTurnCollider", false);
  engine::SceneObject& first = piece("FirstCollider", true);
  engine::SceneObject& firstBlocker = piece("FirstBlockerCol", true);
  engine::SceneObject& lastArrow = piece("LastArrow", false);
  engine::SceneObject& rightBlocked = piece("FirstRightBlocked", true);
  engine::SceneObject& uTurn = piece("StartUTurn", true);
  engine::SceneObject& car = scene.car("Car");
};

TEST_F(TrackGuidesTest, TheFirstEntryOpensTheFirstTurnOnceAndEveryEntryPointsPastTheOpening) {
  // The flag is static and outlives a scene. Starting from false shows that the behaviour itself
  // raises it again during the frame below.
  race::UnblockFirstTurn::IsBlocker = false;  // as an earlier scene left it
  auto& unblock = scene.zone("Opening").addComponent<race::UnblockFirstTurn>();
  unblock.blocker = blocker;
  unblock.firstturnCollider = firstTurn;
  unblock.firstCollider = first;
  unblock.FirstBlockerCol = firstBlocker;
  unblock.LastArrow = lastArrow;
  unblock.FirstRightBlocked = rightBlocked;
  unblock.StartUTurn = uTurn;
  scene.frames(1);
  EXPECT_TRUE(race::UnblockFirstTurn::IsBlocker);

  scene.driveIn(car);
  EXPECT_FALSE(race::UnblockFirstTurn::IsBlocker);
  EXPECT_FALSE(blocker.activeSelf());
  EXPECT_TRUE(firstTurn.activeSelf());
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(firstBlocker.activeSelf());
  EXPECT_TRUE(lastArrow.activeSelf());
  EXPECT_FALSE(rightBlocked.activeSelf());
  EXPECT_FALSE(uTurn.activeSelf());

  // Later laps: the lap behaviours bring the opening's pieces back; only the arrows follow again.
  scene.driveOut(car);
  // Restores only some pieces by hand; the first-turn collider and FirstBlockerCol stay as the
  // first entry left them.
  for (engine::SceneObject* shown : {&blocker, &first, &rightBlocked, &uTurn}) shown->setActive(true);
  lastArrow.setActive(false);
  // The flag is down by now, so the blocker and the first collider must stay shown, while the
  // arrow, the right block and the U-turn piece still switch.
  scene.driveIn(car);
  EXPECT_TRUE(blocker.activeSelf());
  EXPECT_TRUE(first.activeSelf());
  EXPECT_TRUE(lastArrow.activeSelf());
  EXPECT_FALSE(rightBlocked.activeSelf());
  EXPECT_FALSE(uTurn.activeSelf());
}

TEST_F(TrackGuidesTest, AnArrowTriggerShowsItsArrowForAnyCollider) {
  engine::SceneObject& arrow = piece("Arrow", false);
  scene.zone("ArrowZone").addComponent<race::DirectionArrowManager>().firstArrow = arrow;
  // This car lacks the "Collider" tag, so the arrow must not depend on it.
  engine::SceneObject& traffic = scene.car("Taxi", 900.0f, false);
  scene.frames(1);
  scene.driveIn(traffic);
  EXPECT_TRUE(arrow.activeSelf());
}

}  // namespace
