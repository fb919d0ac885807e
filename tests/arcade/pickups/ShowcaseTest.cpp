/*
 * Checks the display side of the pickups: how prize boxes and coins turn, and how the power-up
 * showcase reacts to its buttons. The turning tests step an engine and compare the rotation with a
 * computed one. The showcase fixture wires a display car, a driver, panels and a reel machine into
 * one component, then calls a power-up and looks at active flags and materials. Materials come
 * from a static registry looked up by name, which is cleared around each test so that a test
 * decides whether the ghost material exists.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/pickups/CoinRotation.h"
#include "arcade/pickups/MaterialResources.h"
#include "arcade/pickups/Slots.h"
#include "arcade/pickups/powerAnim.h"
#include "arcade/pickups/prizeboxRoatate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshRenderer.h"

namespace {

TEST(Turning, APrizeBoxTurnsByTimeAndACoinByFrame) {
  struct Case {
    float frameSeconds;
    int frames;
    float boxDegrees;   // about the box's own y, with V = (0, 10, 0) and the default speed
    float coinDegrees;  // about the coin's own y
  };
  // The same 25 frames at two frame times. The box turns 50 degrees a second, so 0.5 s gives 25
  // and 1 s gives 50; the coin turns 5 degrees a frame, so both give 125.
  for (const Case c : {Case{1.0f / 50.0f, 25, 25.0f, 125.0f}, Case{1.0f / 25.0f, 25, 50.0f, 125.0f}}) {
    engine::Engine engine(engine::EngineOptions{1u, {}, "test", false});
    engine::SceneObject& box = engine.createObject("PrizeBox");
    box.addComponent<arcade::prizeboxRoatate>().V = {0.0f, 10.0f, 0.0f};
    engine::SceneObject& coin = engine.createObject("Coin");
    coin.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // a coin stands on its edge
    coin.addComponent<arcade::CoinRotation>();
    for (int i = 0; i < c.frames; ++i) engine.step(c.frameSeconds);
    EXPECT_NEAR(box.transform().localEulerAngles().y, c.boxDegrees, 0.01f) << c.frameSeconds;
    // Multiplying the turn on the right applies it about the coin's own y. On the left it would be
    // about the world's y, which is a different rotation for a tilted coin.
    const glm::quat expected = engine::quatFromEuler({90.0f, 0.0f, 0.0f}) * glm::angleAxis(glm::radians(c.coinDegrees), glm::vec3(0, 1, 0));
    EXPECT_GT(std::abs(glm::dot(coin.transform().localRotation(), expected)), 0.99999f) << "about its own axis";
  }
}

TEST(Turning, APrizeBoxTurnsFiftyDegreesASecondAboutEachAxisByDefault) {
  engine::Engine engine(engine::EngineOptions{1u, {}, "test", false});
  engine::SceneObject& box = engine.createObject("PrizeBox");
  box.addComponent<arcade::prizeboxRoatate>();
  engine.step(0.01f);
  // 50 degrees a second for 0.01 s is 0.5 degrees on each axis. The threshold has to be this tight
  // because a box that never moved would already score about 0.99997.
  const glm::quat expected = engine::quatFromEuler(glm::vec3(0.5f));
  EXPECT_GT(std::abs(glm::dot(box.transform().localRotation(), expected)), 0.999999f);
}

// The display car of the power-up showcase and its panels.
class ShowcaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is static; a ghost material left by another test would break the one that
    // expects it to be missing.
    arcade::MaterialResources::clear();
    anim_ = &engine_.createObject("Showcase").addComponent<arcade::powerAnim>();
    engine::SceneObject& reel = engine_.createObject("PowerReel");
    slots_ = &reel.addComponent<arcade::Slots>();
    anim_->powerReel = reel;
    anim_->powerAnimButton = hidden("Next");
    anim_->Shield = hidden("Shield");
    // Jeep1 and Char1 start hidden and their counterparts shown, the reverse of what Ghost() must
    // leave, so an untouched model fails the check.
    anim_->Jeep1 = hidden("Jeep1");
    anim_->jeep2 = object("Jeep2");
    anim_->Char1 = hidden("Char1");
    anim_->Char2 = object("Char2");
    anim_->JeepMaterial = withRenderedChildren("JeepParts", {"Door", "Hood"});
    anim_->Gun = withRenderedChildren("Gun", {"Barrel"});
    anim_->Wheel = withRenderedChildren("Wheel", {"Tyre", "Rim"});
    // The skeleton root gets a renderer too, so a test can see that Ghost() passes it over.
    anim_->Character = withRenderedChildren("Character", {"Body", arcade::powerAnim::skeletonRoot});
    engine::SceneObject& chassis = object("Chassis");
    // Three slots, so dressing only the first one, or adding a fourth, would be noticed.
    chassis.addComponent<engine::MeshRenderer>().setSharedMaterials({paint_, paint_, paint_});
    anim_->vehicleMat = chassis;
  }
  void TearDown() override { arcade::MaterialResources::clear(); }

  engine::SceneObject& object(const std::string& name, engine::Transform* parent = nullptr) {
    return engine_.createObject(name, parent);
  }
  engine::SceneObject& hidden(const std::string& name) {
    engine::SceneObject& made = object(name);
    made.setActive(false);
    return made;
  }
  engine::SceneObject& withRenderedChildren(const std::string& name, const std::vector<std::string>& children) {
    engine::SceneObject& parent = object(name);
    for (const std::string& child : children) {
      object(child, &parent.transform()).addComponent<engine::MeshRenderer>().setSharedMaterial(paint_);
    }
    return parent;
  }
  // Names of the rendered objects that wear `material`, in creation order.
  std::vector<std::string> wearing(const engine::MaterialPtr& material) const {
    std::vector<std::string> names;
    // Passing true includes inactive objects, so hiding a part would not drop it from the list.
    for (const engine::MeshRenderer* renderer : engine_.findObjectsOfType<engine::MeshRenderer>(true)) {
      const std::vector<engine::MaterialPtr> slots = renderer->sharedMaterials();
      // all_of is true for an empty range, so a renderer without materials has to be excluded
      // first. One wearing a mix of materials is in no list.
      if (!slots.empty() && std::all_of(slots.begin(), slots.end(), [&](const auto& m) { return m == material; })) {
        names.push_back(renderer->sceneObject().name());
      }
    }
    return names;
  }

  engine::Engine engine_{engine::EngineOptions{1u, {}, "test", false}};
  engine::MaterialPtr paint_ = std::make_shared<engine::Material>("Paint");
  arcade::powerAnim* anim_ = nullptr;
  arcade::Slots* slots_ = nullptr;
};

TEST_F(ShowcaseTest, ShieldAndOilSpillStopTheReelAndShowTheNextButton) {
  anim_->OilSpil();
  EXPECT_FALSE(slots_->enabled());
  EXPECT_TRUE(anim_->powerAnimButton->activeSelf());
  EXPECT_FALSE(anim_->Shield->activeSelf());
  // Switched on again, so that the next check shows shield() stopping the machine and not
  // OilSpil() before it.
  slots_->setEnabled(true);
  anim_->shield();
  EXPECT_FALSE(slots_->enabled());
  EXPECT_TRUE(anim_->Shield->activeSelf());
}

TEST_F(ShowcaseTest, GhostDressesTheCarAndDriverSemiTransparentButTheSkeletonRoot) {
  // Materials are compared by pointer, so the very instance registered here must end up on the
  // parts.
  const auto ghost = std::make_shared<engine::Material>("Semi-Transparent", "transparent");
  arcade::MaterialResources::add("Semi-Transparent", ghost);
  anim_->Ghost();
  // In creation order, as the fixture built them; Body comes before Chassis because the driver is
  // made first.
  EXPECT_EQ(wearing(ghost), (std::vector<std::string>{"Door", "Hood", "Barrel", "Tyre", "Rim", "Body", "Chassis"}));
  EXPECT_EQ(wearing(paint_), (std::vector<std::string>{arcade::powerAnim::skeletonRoot}));
  EXPECT_EQ(anim_->vehicleMat->getComponent<engine::MeshRenderer>()->materialCount(), 3u) << "every slot, none added";
  EXPECT_TRUE(anim_->Jeep1->activeSelf());
  EXPECT_FALSE(anim_->jeep2->activeSelf());
  EXPECT_TRUE(anim_->Char1->activeSelf());
  EXPECT_FALSE(anim_->Char2->activeSelf());
  EXPECT_FALSE(slots_->enabled());
  EXPECT_TRUE(anim_->powerAnimButton->activeSelf());
}

TEST_F(ShowcaseTest, GhostWithoutTheMaterialSaysSoAndStillSwitchesTheModels) {
  // Nothing was registered after SetUp cleared the registry, so the lookup finds no material.
  anim_->Ghost();
  EXPECT_TRUE(engine_.log().capture().contains(engine::LogLevel::Warning, "No material named Semi-Transparent"));
  // The fixture's rendered objects: 2 jeep parts + 1 gun + 2 wheel + 2 character + 1 chassis = 8.
  EXPECT_EQ(wearing(paint_).size(), 8u) << "nothing changed its look";
  EXPECT_TRUE(anim_->Jeep1->activeSelf());
  EXPECT_TRUE(anim_->Char1->activeSelf());
  EXPECT_TRUE(anim_->powerAnimButton->activeSelf());
}

}  // namespace
