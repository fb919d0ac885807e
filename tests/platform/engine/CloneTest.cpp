// Templates and cloning: names, placement, waking, and where copied handles point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Behaviour;
using engine::Engine;
using engine::SceneObject;
using engine::Ref;
using engine::Transform;

// A behaviour wired to other parts, the way templates wire children to each other.
struct Wiring : Behaviour {
  Ref<SceneObject> wheel;       // a child of the same template
  Ref<Transform> self;         // the template's own root
  Ref<SceneObject> world;       // something outside the template
  // Mixes a handle into the template with one to an outside object, so a clone has to settle each
  // element by itself: the first must be redirected, the second left alone.
  std::vector<Ref<SceneObject>> spares;
  int speed = 0;
  int wakes = 0;
  bool wheelReadyOnWake = false;
  void awake() override {
    ++wakes;
    // The handle is tested before it is followed. The wheel's own Wiring has an empty wheel
    // handle, so its flag stays false; the root's flag is the one that tells whether the child and
    // its component already existed.
    wheelReadyOnWake = wheel && wheel->getComponent<Wiring>() != nullptr;
  }
};

struct Fixture : ::testing::Test {
  // Members are initialised in declaration order and the later ones build on the earlier: all
  // objects come from engine, wheel needs car's transform and wiring needs car. Reordering them
  // would use something before it exists.
  Engine engine;
  SceneObject& world = engine.createObject("Track");
  SceneObject& car = engine.createTemplate("Car");
  SceneObject& wheel = engine.createObject("Wheel", &car.transform());
  Wiring& wiring = car.addComponent<Wiring>();
  Fixture() {
    // Gives the root's awake() a component to find on the wheel, and means that a full clone holds
    // two Wirings, which the type lookups below count on.
    wheel.addComponent<Wiring>();
    wheel.transform().setLocalPosition({1.0f, 0.0f, 2.0f});
    wiring.wheel = wheel.ref();
    wiring.self = car.transform();
    wiring.world = world.ref();
    wiring.spares = {wheel.ref(), world.ref()};
    wiring.speed = 42;
    car.setTag("Player");
  }
};

using Cloning = Fixture;

TEST_F(Cloning, TemplatesStayAsleepAndOutOfLookups) {
  EXPECT_FALSE(car.activeInHierarchy());
  EXPECT_EQ(wiring.wakes, 0);
  EXPECT_EQ(engine.find("Car"), nullptr);
  // Wirings sit on both the car and its wheel, so an empty result shows that the children of a
  // template are hidden along with its root.
  EXPECT_TRUE(engine.findObjectsOfType<Wiring>().empty());
  engine.step(1.0f / 60);
  EXPECT_FALSE(wiring.started());
}

TEST_F(Cloning, CloneCopiesTheTreeAndRemapsHandlesIntoTheCopy) {
  // The quarter turn about y takes the wheel's local (1, 0, 2) to (2, 0, -1); adding the clone's
  // position (10, 0, 0) gives the (12, 0, -1) checked at the end.
  SceneObject& copy = engine.instantiate(car, {10.0f, 0.0f, 0.0f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  EXPECT_EQ(copy.name(), "Car(Clone)");
  EXPECT_EQ(copy.tag(), "Player");
  EXPECT_TRUE(copy.activeInHierarchy());
  ASSERT_EQ(copy.transform().childCount(), 1);
  SceneObject& copiedWheel = copy.transform().child(0)->sceneObject();
  EXPECT_EQ(copiedWheel.name(), "Wheel");

  const Wiring* w = copy.getComponent<Wiring>();
  ASSERT_NE(w, nullptr);
  EXPECT_NE(w, &wiring);
  EXPECT_EQ(w->speed, 42);
  EXPECT_EQ(w->wheel.get(), &copiedWheel);
  EXPECT_EQ(w->self.get(), &copy.transform());
  EXPECT_EQ(w->world.get(), &world);
  ASSERT_EQ(w->spares.size(), 2u);
  EXPECT_EQ(w->spares[0].get(), &copiedWheel);
  EXPECT_EQ(w->spares[1].get(), &world);
  // The template is untouched.
  EXPECT_EQ(wiring.wheel.get(), &wheel);

  // Woken once, after the whole tree existed; the child sits where the template put it.
  EXPECT_EQ(w->wakes, 1);
  EXPECT_TRUE(w->wheelReadyOnWake);
  const glm::vec3 p = copiedWheel.transform().position();
  EXPECT_NEAR(p.x, 12.0f, 1e-5);
  EXPECT_NEAR(p.z, -1.0f, 1e-5);
}

TEST_F(Cloning, DestroyingACloneLeavesTheTemplateAndClonesOfClonesAreNamedOnce) {
  SceneObject& first = engine.instantiate(car);
  SceneObject& second = engine.instantiate(first);
  // The suffix is added to the source's current name, so cloning a clone adds a second one.
  EXPECT_EQ(second.name(), "Car(Clone)(Clone)");
  // Only the first clone goes. The second was copied from it, so its two Wirings must not depend
  // on their source being alive.
  engine.destroy(first);
  engine.step(1.0f / 60);
  EXPECT_TRUE(car.ref());
  EXPECT_TRUE(wiring.wheel);
  EXPECT_EQ(engine.findObjectsOfType<Wiring>().size(), 2u);  // the second clone and its wheel
}

TEST_F(Cloning, ComponentCloneReturnsTheCopyUnderTheParent) {
  SceneObject& holder = engine.createObject("Holder");
  // Passing a component clones its whole object and returns the matching component of the copy.
  // The quaternion is written w first, so this is no rotation.
  Wiring& copy = engine.instantiate(wiring, {0.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0), &holder.transform());
  EXPECT_EQ(copy.sceneObject().name(), "Car(Clone)");
  EXPECT_EQ(copy.transform().parent(), &holder.transform());
  const SceneObject* copiedWheel = copy.wheel.get();
  ASSERT_NE(copiedWheel, nullptr);
  EXPECT_EQ(copiedWheel->transform().parent(), &copy.transform());
}

TEST_F(Cloning, ALiveObjectsRunningRoutinesStayItsOwn) {
  struct Blinker : Behaviour {
    engine::RoutineHandle blinking;
    int blinks = 0;
    void start() override { blinking = startRoutine(blink()); }
    engine::Routine blink() {
      while (true) {
        ++blinks;
        co_await engine::NextFrame{};
      }
    }
  };
  SceneObject& lamp = engine.createObject("Lamp");
  lamp.addComponent<Blinker>();
  // The first step calls start(), and the routine runs at once to its first wait, so blinks is 1.
  // The second step below resumes it once, giving 2.
  engine.step(1.0f / 60);
  SceneObject& copy = engine.instantiate(lamp);
  Blinker* copied = copy.getComponent<Blinker>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->blinking.isRunning());
  // The handle was copied from a running one. If it still pointed at the original's routine, this
  // stop would end it and the original would stay at 1 blink.
  copied->blinking.stop();  // must not reach the original's routine
  engine.step(1.0f / 60);
  const Blinker* original = lamp.getComponent<Blinker>();
  ASSERT_NE(original, nullptr);
  EXPECT_TRUE(original->blinking.isRunning());
  EXPECT_EQ(original->blinks, 2);
  EXPECT_TRUE(copied->blinking.isRunning());  // the copy started its own
}

TEST_F(Cloning, AnInactiveTemplateRootGivesAnInactiveClone) {
  car.setActive(false);
  SceneObject& copy = engine.instantiate(car);
  EXPECT_FALSE(copy.activeSelf());
  const Wiring* w = copy.getComponent<Wiring>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->wakes, 0);
  // The clone kept the root's inactive flag, so awake() was held back; the first activation
  // delivers it.
  copy.setActive(true);
  EXPECT_EQ(w->wakes, 1);
}

}  // namespace
