// The missile's behaviours on real physics: one explosion at the first contact whatever it hits,
// every struck car slowed to the missile's heading, and the homing steerer's turn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "arcade/weapons/MissileExplossion.h"
#include "arcade/weapons/MissileTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace weaponstest {
namespace {

constexpr float kFrame = 1.0f / 50.0f;

class MissileTest : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  // Adding a half rounds to the nearest frame, so a quotient that falls just under a whole number
  // does not lose a step.
  void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  // The condition is checked only after a step, so at least one frame passes even if it already
  // holds. False means the time ran out.
  bool runUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      engine.step(kFrame);
      if (done()) return true;
    }
    return false;
  }

  // Without gravity and with rotation frozen, a body keeps a straight path until something strikes
  // it, so the tests can work out contact points from start and speed alone.
  physics::Rigidbody& body(engine::SceneObject& object, float mass) {
    auto& made = object.addComponent<physics::Rigidbody>();
    made.setMass(mass);
    made.setUseGravity(false);
    made.setConstraints(physics::kFreezeRotation);
    return made;
  }

  // A car: its body on the root, tagged as a car's collider; its solid collider on the root or, as
  // the garage cars have it, on a part ("Body").
  physics::Rigidbody& car(const std::string& name, glm::vec3 at, glm::vec3 velocity, bool colliderOnPart) {
    engine::SceneObject& root = engine.createObject(name);
    root.setTag("Collider");
    root.transform().setPosition(at);
    engine::SceneObject& solid = colliderOnPart ? engine.createObject("Body", &root.transform()) : root;
    solid.addComponent<physics::BoxCollider>().size = {4.0f, 2.0f, 4.0f};
    physics::Rigidbody& rigid = body(root, 1500.0f);
    rigid.setVelocity(velocity);
    return rigid;
  }

  // Sends the missile from `from` along +z, its heading.
  void aim(glm::vec3 from) {
    missile->transform().setPosition(from);
    missileBody->setVelocity({0.0f, 0.0f, 20.0f});
  }

  // Counts by the exact clone name, which leaves out the template, named plain "Explosion".
  std::size_t explosions() const {
    std::size_t n = 0;
    for (engine::SceneObject* object : engine.objects()) n += object->name() == "Explosion(Clone)" ? 1 : 0;
    return n;
  }

  // The serial tells one playback from another: an unchanged value means the first voice is still
  // the same one. Empty when nothing plays.
  std::optional<std::uint64_t> soundPlayed() const {
    const auto& voices = speaker->voices();
    if (voices.empty()) return std::nullopt;
    return voices.front().serial;
  }

  // Declared before the world, which is built on it and so must be destroyed first.
  engine::Engine engine{engine::EngineOptions{3u, {}, "test", false}};
  physics::PhysicsWorld world{engine};
  engine::AudioSource* speaker = nullptr;
  engine::SceneObject* missile = nullptr;
  physics::Rigidbody* missileBody = nullptr;
};

TEST_F(MissileTest, ItExplodesOnceAtTheFirstContactAndStillStopsEveryCarItStrikes) {
  speaker = &engine.createObject("AudioSource").addComponent<engine::AudioSource>();
  speaker->setClip(std::make_shared<engine::AudioClip>("Boom", 5.0f));
  engine::SceneObject& wall = engine.createObject("Wall");
  wall.transform().setPosition({0.0f, 0.0f, 10.0f});
  wall.addComponent<physics::BoxCollider>().size = {10.0f, 10.0f, 1.0f};
  missile = &engine.createObject("Missile");
  missile->addComponent<physics::SphereCollider>().radius = 0.2f;
  missileBody = &body(*missile, 1.0f);
  auto& blast = missile->addComponent<arcade::MissileExplossion>();
  blast.ExplossionTemplate = engine.createTemplate("Explosion").ref();
  aim({0.0f, 0.0f, 0.0f});

  ASSERT_TRUE(runUntil([&] { return explosions() > 0; }, 1.0f));
  EXPECT_EQ(explosions(), 1u);
  EXPECT_NEAR(engine.find("Explosion(Clone)")->transform().position().z, 9.3f, 0.5f) << "where the missile was";
  const std::optional<std::uint64_t> boom = soundPlayed();
  ASSERT_TRUE(boom.has_value());
  run(arcade::MissileExplossion::explosionSeconds + 0.05f);
  EXPECT_EQ(explosions(), 0u);

  // The same missile strikes a car driving towards it, one crossing its path and one whose
  // collider is on a part.
  struct Case {
    glm::vec3 at;
    glm::vec3 velocity;
    bool colliderOnPart;
  };
  for (const Case& c : {Case{{20.0f, 0.0f, 6.0f}, {0.0f, 0.0f, -10.0f}, false},
                        Case{{40.0f, 0.0f, 6.0f}, {3.0f, 0.0f, 0.0f}, false},
                        Case{{60.0f, 0.0f, 6.0f}, {0.0f, 0.0f, -10.0f}, true}}) {
    SCOPED_TRACE(c.at.x);
    physics::Rigidbody& struck = car("Car", c.at, c.velocity, c.colliderOnPart);
    frames(1);
    aim({c.at.x, 0.0f, 0.0f});
    ASSERT_TRUE(runUntil([&] { return glm::distance(struck.velocity(), c.velocity) > 1.0f; }, 1.0f));
    EXPECT_LT(glm::distance(struck.velocity(), glm::vec3{0.0f, 0.0f, 2.0f}), 0.1f) << "slowed to 2 along the heading";
    EXPECT_EQ(explosions(), 0u) << "no second explosion";
    EXPECT_EQ(soundPlayed(), boom) << "no second sound";
  }

  ASSERT_NE(engine.find("Missile"), nullptr);
  EXPECT_TRUE(runUntil([&] { return engine.find("Missile") == nullptr; }, arcade::MissileExplossion::missileSeconds))
      << "removed 3 s after its first contact";
}

TEST_F(MissileTest, TheSteererTurnsTheUpAxisTowardTheTargetAndFliesAlongIt) {
  struct Case {
    std::optional<glm::vec3> target;
    glm::vec3 angular;
    glm::vec3 velocity;
  };
  // A target on +x is at a right angle to the up axis +y, and turning +y toward +x is a negative
  // rotation about z, hence -200.
  const Case cases[] = {
      {glm::vec3{0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 100.0f, 0.0f}},  // straight ahead: no turn
      {glm::vec3{10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -200.0f}, {0.0f, 100.0f, 0.0f}},
      {std::nullopt, {0.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}},  // nothing to home on: untouched
  };
  for (const Case& c : cases) {
    engine::SceneObject& flyer = engine.createObject("Homing");
    auto& rigid = flyer.addComponent<physics::Rigidbody>();
    rigid.setUseGravity(false);
    rigid.setVelocity({0.0f, 3.0f, 0.0f});  // along the up axis, so the target stays straight ahead
    auto& steer = flyer.addComponent<arcade::MissileTarget>();
    if (c.target) {
      engine::SceneObject& goal = engine.createObject("Goal");
      goal.transform().setPosition(*c.target);
      steer.Target = engine::Ref<engine::Transform>(&goal.transform());
    }
    // In this step the flyer climbs 3 x 0.02 = 0.06 units, which shifts the direction to the
    // target on +x by only about 0.3 degrees.
    frames(1);
    EXPECT_LT(glm::distance(rigid.angularVelocity(), c.angular), 0.05f);  // the body moved a step first
    EXPECT_LT(glm::distance(rigid.velocity(), c.velocity), 1e-3f);
    // Only the flyer goes; the goals stay, so the last case also shows that a steerer with no
    // Target set ignores goals left in the scene.
    engine.destroy(flyer);
  }
}

}  // namespace
}  // namespace weaponstest
