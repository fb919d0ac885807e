/*
 * Checks two singleton bases with different rules. SingletonAsComponent makes its instance on
 * demand, and that one outlives scene changes, while one placed in a scene dies with it. Singleton
 * never makes one: the first placed component claims the slot, later ones remove themselves, and
 * surviving a scene change has to be asked for. The tests create, destroy and reload objects and
 * then ask for the instance again.
 */
#include <gtest/gtest.h>

#include "foundation/Singleton.h"
#include "foundation/SingletonAsComponent.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Engine;
using engine::SceneObject;

class MessagingSystem : public foundation::SingletonAsComponent<MessagingSystem> {
 public:
  // The base hands back a less specific pointer; the cast is valid because the base is
  // instantiated with this very class.
  static MessagingSystem* Instance() { return static_cast<MessagingSystem*>(Instance_()); }
  int messages = 0;
};

class WindowsController : public foundation::Singleton<WindowsController> {
 public:
  int awakenings = 0;

 protected:
  // Counts the hook's runs, so a test can check that claiming the slot calls it exactly once.
  void AwakeSingleton() override { ++awakenings; }
};

// Two scenes, so that objects can be seen surviving a scene change or dying with their scene.
class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() {
    engine.scenes().registerScene(0, "First", [](engine::Scene&) {});
    engine.scenes().registerScene(1, "Second", [](engine::Scene&) {});
    changeScene(0);
  }
  void changeScene(int index) {
    engine.scenes().loadScene(index);
    // loadScene() only requests the change; this step carries it out.
    engine.step(1.0f / 60);
  }
  Engine engine;
};

TEST_F(SingletonTest, SelfCreatingInstanceSurvivesSceneChanges) {
  EXPECT_FALSE(MessagingSystem::IsAlive());
  MessagingSystem* bus = MessagingSystem::Instance();
  ASSERT_NE(bus, nullptr);
  EXPECT_EQ(bus->sceneObject().name(), "MessagingSystem");
  EXPECT_TRUE(MessagingSystem::IsAlive());
  // Marks this instance, so the zero read from the later one proves that it is a new object and
  // not the old one revived.
  bus->messages = 3;

  changeScene(1);
  EXPECT_EQ(MessagingSystem::Instance(), bus);
  EXPECT_EQ(engine.findObjectsOfType<MessagingSystem>().size(), 1u);

  engine.destroy(bus->sceneObject());
  // Checked with no step in between: destroying the object frees the slot at once, and the next
  // Instance() call creates another.
  EXPECT_FALSE(MessagingSystem::IsAlive());
  MessagingSystem* fresh = MessagingSystem::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->messages, 0);
}

TEST_F(SingletonTest, APlacedInstanceIsFoundAndDiesWithItsScene) {
  MessagingSystem& placed = engine.createObject("Bus").addComponent<MessagingSystem>();
  // An existing component is adopted, so no second object is made. Being adopted does not make it
  // survive the scene change below.
  EXPECT_EQ(MessagingSystem::Instance(), &placed);
  changeScene(1);
  EXPECT_FALSE(MessagingSystem::IsAlive());
  EXPECT_EQ(engine.find("Bus"), nullptr);
}

TEST_F(SingletonTest, SeveralPlacedInstancesAreAllReplacedByANewOne) {
  SceneObject& first = engine.createObject("BusA");
  first.addComponent<MessagingSystem>();
  engine.createObject("BusB").addComponent<MessagingSystem>();

  // With two candidates neither is preferred: the call logs the error, removes both objects and
  // returns a newly created instance.
  MessagingSystem* bus = MessagingSystem::Instance();
  EXPECT_TRUE(engine.log().capture().contains(
      engine::LogLevel::Error, "You have more than one MessagingSystem in the scene. You only need 1, it's a singleton!"));
  EXPECT_EQ(engine.find("BusA"), nullptr);
  EXPECT_EQ(engine.find("BusB"), nullptr);
  ASSERT_NE(bus, nullptr);
  EXPECT_EQ(bus->sceneObject().name(), "MessagingSystem");
  EXPECT_EQ(engine.findObjectsOfType<MessagingSystem>().size(), 1u);
}

TEST_F(SingletonTest, ApplicationQuitEndsTheInstanceLife) {
  // Called only to create the instance, so that quitting has something to end.
  MessagingSystem::Instance();
  engine.applicationQuit();
  EXPECT_FALSE(MessagingSystem::IsAlive());
}

TEST_F(SingletonTest, FirstPlacedInstanceClaimsTheSlotAndLaterOnesRemoveThemselves) {
  // Unlike the other base, asking does not create anything.
  EXPECT_EQ(WindowsController::Instance(), nullptr);
  WindowsController& first = engine.createObject("Windows").addComponent<WindowsController>();
  SceneObject& secondObject = engine.createObject("MoreWindows");
  secondObject.addComponent<WindowsController>();

  EXPECT_EQ(WindowsController::Instance(), &first);
  EXPECT_EQ(first.awakenings, 1);
  // The latecomer removes only its component; the object that carried it stays in the scene.
  EXPECT_EQ(secondObject.getComponent<WindowsController>(), nullptr);
  EXPECT_EQ(engine.find("MoreWindows"), &secondObject);

  engine.destroy(first.sceneObject());
  EXPECT_EQ(WindowsController::Instance(), nullptr);
  // Once the first holder is destroyed the slot is free again, so a new component can claim it and
  // gets its own hook call.
  WindowsController& next = engine.createObject("Windows").addComponent<WindowsController>();
  EXPECT_EQ(WindowsController::Instance(), &next);
  EXPECT_EQ(next.awakenings, 1);
}

TEST_F(SingletonTest, ClaimingInstanceSurvivesSceneChangesWhenAskedTo) {
  // Set up in a template and cloned, as a scene sets a field before the object comes alive.
  SceneObject& stored = engine.createTemplate("Windows");
  // The component in the template does not claim the slot; only the clone does, with the flag
  // already copied from the template.
  stored.addComponent<WindowsController>().setKeepAcrossScenes(true);
  WindowsController* kept = engine.instantiate(stored).getComponent<WindowsController>();
  ASSERT_EQ(WindowsController::Instance(), kept);
  changeScene(1);
  EXPECT_EQ(WindowsController::Instance(), kept);
}

}  // namespace
