/*
 * Runs small scenes and checks which contact calls arrive, on which objects and in what order.
 * ContactRecorder components append to one journal per scene, so the order of entries is the order
 * of calls. A test builds its colliders and bodies, steps the engine for some simulated time, then
 * reads the journal, the recorded collisions or the positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "physics/SceneFixtures.h"
#include "platform/physics/Physics.h"

namespace physics {
namespace {

using testing::ContactRecorder;
using testing::Scene;

// Counts exact matches of a whole journal line, so "Car:enter:Gate" does not also count
// "Car:exit:Gate".
long count(const std::vector<std::string>& journal, const std::string& line) {
  return std::count(journal.begin(), journal.end(), line);
}

// A car (body on the root, hull box on a child) drives through a static gate trigger.
TEST(ContactCalls, TriggerCallsReachBothCollidersAndTheBodysObject) {
  Scene scene;
  std::vector<std::string> journal;
  engine::SceneObject& gate = scene.engine.createObject("Gate");
  gate.addComponent<BoxCollider>().isTrigger = true;
  gate.addComponent<ContactRecorder>(&journal);
  engine::SceneObject& car = scene.engine.createObject("Car");
  car.transform().setPosition({0.0f, 0.0f, -3.0f});
  Rigidbody& body = car.addComponent<Rigidbody>();
  body.setUseGravity(false);
  car.addComponent<ContactRecorder>(&journal);
  engine::SceneObject& hull = scene.engine.createObject("Hull", &car.transform());
  hull.addComponent<BoxCollider>();
  hull.addComponent<ContactRecorder>(&journal);
  // At 5 m/s for 2 s the car goes from z = -3 to about 7, so it both enters and leaves the gate.
  body.setVelocity({0.0f, 0.0f, 5.0f});
  scene.run(2.0f);

  ASSERT_GE(journal.size(), 3u);
  // Fixes the order within one contact: the trigger's object, then the other collider's object,
  // then the object that carries the body.
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3),
            (std::vector<std::string>{"Gate:enter:Hull", "Hull:enter:Gate", "Car:enter:Gate"}));
  for (const char* line : {"Gate:enter:Hull", "Hull:enter:Gate", "Car:enter:Gate", "Gate:exit:Hull", "Hull:exit:Gate",
                           "Car:exit:Gate"}) {
    EXPECT_EQ(count(journal, line), 1) << line;
  }
  // Two 1 m boxes overlap over 2 m of travel, which takes 0.4 s or about 20 steps at this speed,
  // so more than five stay calls leaves a wide margin.
  EXPECT_GT(count(journal, "Car:stay:Gate"), 5);
  EXPECT_EQ(journal.back(), "Car:exit:Gate");
}

// The crate lands after about half a second and rests for the remainder of the 3 s. Comparing the
// whole journal shows that lasting contact brings no further enter calls.
TEST(ContactCalls, CollisionEnterGivesEachSideItsOwnViewOnce) {
  Scene scene;
  std::vector<std::string> journal;
  engine::SceneObject& ground = scene.ground();
  auto& groundCalls = ground.addComponent<ContactRecorder>(&journal);
  Rigidbody& crate = scene.box("Crate", {0.0f, 2.0f, 0.0f}, 4.0f);
  auto& crateCalls = crate.sceneObject().addComponent<ContactRecorder>(&journal);
  scene.run(3.0f);

  EXPECT_EQ(journal, (std::vector<std::string>{"Ground:collision:Crate", "Crate:collision:Ground"}));
  ASSERT_EQ(crateCalls.collisions.size(), 1u);
  const engine::Collision& hit = crateCalls.collisions.front();
  EXPECT_EQ(hit.sceneObject, &ground);
  // Falling 1.5 m: about 5.4 m/s into the ground, taken out by the ground's push.
  EXPECT_GT(hit.impulse.y, 0.75f * 4.0f * 5.4f);
  // Mass times speed is 4 * 5.4 = 21.6, so the accepted range runs from 16.2 to 27.
  EXPECT_LT(hit.impulse.y, 1.25f * 4.0f * 5.4f);
  EXPECT_GT(hit.relativeVelocity.y, 4.0f);  // the ground comes up at it
  ASSERT_FALSE(hit.contacts.empty());
  for (const engine::ContactPoint& p : hit.contacts) EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);
  const engine::Collision& seenByGround = groundCalls.collisions.front();
  // Both sides describe the same contact, so the ground's impulse and normal are the crate's with
  // the sign turned.
  EXPECT_EQ(seenByGround.impulse, -hit.impulse);
  EXPECT_EQ(seenByGround.contacts.front().normal, -hit.contacts.front().normal);
}

// Picking something up destroys it from inside the call; later calls of the step skip it.
struct Collect : engine::Behaviour {
  void onTriggerEnter(engine::Collider& /*other*/) override { engine().destroy(sceneObject()); }
};

TEST(ContactCalls, ACallMayDestroyWhatTheNextCallsWouldReach) {
  Scene scene;
  std::vector<std::string> journal;
  // The coins stay at the origin, where the car is placed too, so both triggers overlap it from
  // the first step and their calls fall together.
  for (const char* name : {"CoinA", "CoinB"}) {
    engine::SceneObject& coin = scene.engine.createObject(name);
    coin.addComponent<SphereCollider>().isTrigger = true;
    coin.addComponent<Collect>();
  }
  Rigidbody& car = scene.box("Car", {0.0f, 0.0f, 0.0f});
  car.setUseGravity(false);
  car.sceneObject().addComponent<ContactRecorder>(&journal);
  scene.run(1.0f);
  EXPECT_EQ(scene.engine.find("CoinA"), nullptr);
  EXPECT_EQ(scene.engine.find("CoinB"), nullptr);
  // The streamed journal.front() is evaluated only when the expectation fails, and then the
  // journal has an entry.
  EXPECT_TRUE(journal.empty()) << journal.front();  // each coin went before the car heard of it
}

TEST(ContactCalls, TriggerFlagDisabledCollidersAndIgnoredLayersTakeEffectAtTheNextStep) {
  enum class Change { MakeTrigger, Disable, IgnoreLayers };
  for (const Change change : {Change::MakeTrigger, Change::Disable, Change::IgnoreLayers}) {
    Scene scene;
    std::vector<std::string> journal;
    engine::SceneObject& ground = scene.ground();
    ground.setLayer(5);
    ground.addComponent<ContactRecorder>(&journal);
    // The crate drops 0.1 m and comes to rest at 0.5. The assertion after the first run shows that
    // the ground did hold it, so the later fall is due to the change.
    Rigidbody& crate = scene.box("Crate", {0.0f, 0.6f, 0.0f});
    crate.sceneObject().setLayer(6);
    scene.run(1.0f);
    ASSERT_NEAR(crate.transform().position().y, 0.5f, 0.01f);
    journal.clear();
    auto* box = ground.getComponent<BoxCollider>();
    if (change == Change::MakeTrigger) box->isTrigger = true;
    if (change == Change::Disable) box->setEnabled(false);
    // The pair is set as (6, 5) and read back below as (5, 6), so the order of the two layers must
    // not matter.
    if (change == Change::IgnoreLayers) Physics::ignoreLayerCollision(6, 5);
    scene.run(1.0f);
    SCOPED_TRACE(static_cast<int>(change));
    // A second of free fall is about 4.9 m, which takes the crate from 0.5 to well below -1.
    EXPECT_LT(crate.transform().position().y, -1.0f);  // fell through
    // Only the ground turned into a trigger still notices the crate. A disabled collider or an
    // ignored layer pair gives no enter call.
    const bool sensed = change == Change::MakeTrigger;
    EXPECT_EQ(count(journal, "Ground:enter:Crate"), sensed ? 1 : 0);
    EXPECT_EQ(Physics::getIgnoreLayerCollision(5, 6), change == Change::IgnoreLayers);
  }
}

}  // namespace
}  // namespace physics
