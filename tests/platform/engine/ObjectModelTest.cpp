// Scene objects and components: lifecycle calls, weak handles, hierarchy activation, lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PointerEvent.h"

namespace {

using engine::Behaviour;
using engine::Engine;
using engine::SceneObject;
using engine::Ref;
using Journal = std::vector<std::string>;

// Shorter than the 0.02 s fixed step. One frame from a fresh engine reaches 0.017 s and runs no
// fixed step; the second reaches 0.033 s and runs the first one. The expected journals below
// depend on this.
constexpr float kFrame = 1.0f / 60.0f;

// Records every call it gets, with its object's name, into a shared journal.
struct Recorder : Behaviour {
  // The journal comes in through the constructor because awake() and onEnable() can run inside
  // addComponent(), before the caller could set a field. Without one, the recorder stays silent
  // and serves only as a component to look up.
  explicit Recorder(Journal* log = nullptr) : journal(log) {}
  Journal* journal;
  // Entries read "Car:awake": the name of the object, a colon, then the call.
  void note(const char* what) {
    if (journal != nullptr) journal->push_back(name() + ":" + what);
  }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixed"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

// Has no behaviour of its own; the lookup tests use it as a type to search for.
struct Marker : Behaviour {};

TEST(ObjectModel, DestroyedObjectReadsAbsentAtOnceAndCallsRunInOrder) {
  Journal journal;  // outlives the engine, whose end still records calls
  Engine engine;
  SceneObject& car = engine.createObject("Car");
  Recorder& recorder = car.addComponent<Recorder>(&journal);
  Ref<SceneObject> carRef = car.ref();
  Ref<Recorder> recorderRef = recorder;
  // A handle to the derived type converts to one of the base type, and must go empty together with
  // the handle it was made from.
  Ref<Behaviour> asBase = recorderRef;
  EXPECT_EQ(journal, (Journal{"Car:awake", "Car:enable"}));

  engine.step(kFrame);
  // There is no "fixed" entry, because a single frame is shorter than a fixed step.
  EXPECT_EQ(journal, (Journal{"Car:awake", "Car:enable", "Car:start", "Car:update", "Car:late"}));

  engine.destroy(car);
  // Checked before any step: handles and lookups must report the object as gone as soon as
  // destroy() returns, not at the end of the frame.
  EXPECT_FALSE(carRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_FALSE(asBase);
  EXPECT_EQ(carRef.get(), nullptr);
  EXPECT_EQ(engine.find("Car"), nullptr);
  EXPECT_EQ(journal.back(), "Car:destroy");
  journal.clear();
  // The journal was just cleared, so any late or repeated call from removing the object would show
  // up here.
  engine.step(kFrame);
  EXPECT_TRUE(journal.empty());
}

TEST(ObjectModel, ObjectsDestroyedDuringTheFrameCallsAreSafeAndSkipped) {
  Journal journal;  // outlives the engine, whose end still records calls
  Engine engine;
  // The first behaviour destroys both objects (itself included) from its update.
  struct Destroyer : Behaviour {
    Ref<SceneObject> victim;
    void update() override {
      // The victim goes first, while the behaviour making the call still belongs to a live object.
      engine().destroy(*victim);
      engine().destroy(sceneObject());
    }
  };
  SceneObject& a = engine.createObject("A");
  SceneObject& b = engine.createObject("B");
  a.addComponent<Destroyer>().victim = b.ref();
  b.addComponent<Recorder>(&journal);
  const Ref<SceneObject> aRef = a.ref();
  engine.step(kFrame);  // starts both; A's update destroys B before B's update
  // B still gets its start, since starts come before updates in a frame. It has no update or late
  // entry: A's update destroyed it first, and dispatch has to pass over it in the same round.
  EXPECT_EQ(journal, (Journal{"B:awake", "B:enable", "B:start", "B:disable", "B:destroy"}));
  EXPECT_FALSE(aRef);
  // Runs once more with both objects gone, to show that dispatch holds nothing stale after they
  // were destroyed in the middle of it.
  engine.step(kFrame);
}

TEST(ObjectModel, BehaviourAddedDuringAFrameStartsInTheNextFrame) {
  Journal journal;  // outlives the engine, whose end still records calls
  Engine engine;
  struct Spawner : Behaviour {
    Journal* journal = nullptr;
    void update() override {
      // Without this flag every frame would add another child, and the second step would log more
      // than one.
      if (spawned) return;
      spawned = true;
      // addComponent() wakes and enables the child at once, even in the middle of a frame. Its
      // start and update wait for the next frame, although this frame's updates are still running.
      engine().createObject("Child").addComponent<Recorder>(journal);
    }
    bool spawned = false;
  };
  // The pointer is set after the component exists, which is in time because only update() reads
  // it.
  engine.createObject("Spawner").addComponent<Spawner>().journal = &journal;
  engine.step(kFrame);
  EXPECT_EQ(journal, (Journal{"Child:awake", "Child:enable"}));
  engine.step(kFrame);  // 2/60 s: the first fixed step is due
  EXPECT_EQ(journal, (Journal{"Child:awake", "Child:enable", "Child:start", "Child:fixed", "Child:update", "Child:late"}));
}

TEST(ObjectModel, HierarchyActivationFiresEnableAndDisableDownTheTree) {
  Journal journal;  // outlives the engine, whose end still records calls
  Engine engine;
  SceneObject& root = engine.createObject("Root");
  SceneObject& child = engine.createObject("Child", &root.transform());
  child.addComponent<Recorder>(&journal);
  // Drops the awake and enable entries made by addComponent(), so that the cases see only their
  // own calls.
  journal.clear();

  struct Case {
    const char* what;
    SceneObject* target;
    bool active;
    bool childActiveInHierarchy;
    Journal calls;
  };
  // The cases run in order on the same two objects, each starting from the state the previous one
  // left, so they can't be reordered. In the second, the child's own flag goes off while its
  // parent already hides it; that flag then keeps it inactive in the third, when the parent comes
  // back.
  const std::vector<Case> cases = {
      {"deactivate the parent", &root, false, false, {"Child:disable"}},
      {"child off while the parent is off: nothing", &child, false, false, {}},
      {"parent on, child still off", &root, true, false, {}},
      {"child on under an active parent", &child, true, true, {"Child:enable"}},
      {"same state again: nothing", &child, true, true, {}},
  };
  for (const Case& c : cases) {
    journal.clear();
    c.target->setActive(c.active);
    EXPECT_EQ(child.activeInHierarchy(), c.childActiveInHierarchy) << c.what;
    EXPECT_EQ(journal, c.calls) << c.what;
  }
}

TEST(ObjectModel, AwakeWaitsForTheFirstActivationAndDisabledBehavioursStartWhenEnabled) {
  Journal journal;  // outlives the engine, whose end still records calls
  Engine engine;
  SceneObject& object = engine.createObject("Obj");
  object.setActive(false);
  Recorder& recorder = object.addComponent<Recorder>(&journal);
  EXPECT_TRUE(journal.empty());
  // Disabled before the object is first activated. This separates the two conditions: awake()
  // needs only an active object, while onEnable() and start() also need an enabled behaviour.
  recorder.setEnabled(false);
  object.setActive(true);
  EXPECT_EQ(journal, (Journal{"Obj:awake"}));
  engine.step(kFrame);
  EXPECT_EQ(journal, (Journal{"Obj:awake"}));  // disabled: no start, no update
  recorder.setEnabled(true);
  engine.step(kFrame);  // 2/60 s: the first fixed step is due
  // The journal still holds the single awake from before: enabling the behaviour later does not
  // wake it again.
  EXPECT_EQ(journal, (Journal{"Obj:awake", "Obj:enable", "Obj:start", "Obj:fixed", "Obj:update", "Obj:late"}));
}

TEST(ObjectModel, DestroyingAParentDestroysTheSubtreeButChildrenCountUntilTheFrameEnds) {
  Engine engine;
  SceneObject& root = engine.createObject("Root");
  SceneObject& child = engine.createObject("Child", &root.transform());
  Ref<SceneObject> childRef = child.ref();
  engine.destroy(root);
  // Only the parent was passed to destroy(), yet the child's handle is empty at once.
  EXPECT_FALSE(childRef);
  // Handles already read as absent, but the hierarchy is left as it was until the step, so code
  // looping over the children does not have them taken away halfway.
  EXPECT_EQ(root.transform().childCount(), 1);  // still there for loops over the children
  engine.step(kFrame);
  EXPECT_TRUE(engine.scenes().activeScene().objects().empty());
}

TEST(ObjectModel, DelayedDestroyHappensAfterTheGivenGameTime) {
  Engine engine;
  SceneObject& object = engine.createObject("Shell");
  Ref<SceneObject> ref = object.ref();
  // The countdown runs in game time. After five frames 5/60 = 0.083 s have passed and the object
  // must still be there; the sixth reaches 0.1 s.
  engine.destroy(object, 0.1f);
  for (int frame = 1; frame <= 5; ++frame) {
    engine.step(kFrame);
    EXPECT_TRUE(ref) << "frame " << frame;
  }
  engine.step(kFrame);  // 6 frames = 0.1 s
  EXPECT_FALSE(ref);
}

TEST(ObjectModel, ComponentsAreFoundOnTheObjectItsChildrenAndParentsAndRemovedAtOnce) {
  Engine engine;
  SceneObject& root = engine.createObject("Root");
  SceneObject& child = engine.createObject("Child", &root.transform());
  SceneObject& hidden = engine.createObject("Hidden", &child.transform());
  hidden.setActive(false);
  Marker& onHidden = hidden.addComponent<Marker>();
  Marker& onChild = child.addComponent<Marker>();
  // Given no journal, so it records nothing. It is the only Recorder in the tree, for the upward
  // search to find.
  Recorder& onRoot = root.addComponent<Recorder>();

  EXPECT_EQ(root.getComponent<Marker>(), nullptr);
  // A search by base type matches derived components, so asking for Behaviour returns the
  // Recorder.
  EXPECT_EQ(root.getComponent<Behaviour>(), &onRoot);
  EXPECT_EQ(root.getComponentInChildren<Marker>(), &onChild);
  // Starts from an inactive object and climbs past Child, which has no Recorder, to the root.
  EXPECT_EQ(hidden.getComponentInParent<Recorder>(), &onRoot);
  // Inactive objects are skipped unless true is passed, so Hidden's marker is left out here and
  // counted in the next check.
  EXPECT_EQ(root.getComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root.getComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(child.getComponent<engine::Transform>(), &child.transform());

  engine.destroy(onChild);
  EXPECT_EQ(child.getComponent<Marker>(), nullptr);
  // With Child's marker gone, the first match is the one on Hidden, found only because inactive
  // objects are included.
  EXPECT_EQ(root.getComponentInChildren<Marker>(true), &onHidden);
  engine.step(kFrame);
  // The marker was Child's only added component. The transform is found through getComponent() but
  // is not in this list, hence zero.
  EXPECT_EQ(child.components().size(), 0u);
}

TEST(ObjectModel, FindsByNameTagAndTypeOnlyAmongActiveSceneObjects) {
  Engine engine;
  SceneObject& first = engine.createObject("Car");
  first.setTag("Player");
  first.addComponent<Marker>();
  SceneObject& second = engine.createObject("Car");
  second.addComponent<Marker>();
  SceneObject& off = engine.createObject("Parked");
  off.setTag("Player");
  off.addComponent<Marker>();
  off.setActive(false);
  // Shares both name and component type with the objects above, so any lookup that let templates
  // in would give a wrong count below.
  engine.createTemplate("Car").addComponent<Marker>();

  // Two active objects have this name; the one created first is returned. Once it is destroyed,
  // the second takes its place.
  EXPECT_EQ(engine.find("Car"), &first);
  EXPECT_EQ(engine.find("Parked"), nullptr);
  EXPECT_EQ(engine.findWithTag("Player"), &first);
  EXPECT_EQ(engine.findObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(engine.findObjectsOfType<Marker>().size(), 2u);
  // Including inactive objects adds Parked, which makes three. The template is still left out: it
  // is not merely inactive.
  EXPECT_EQ(engine.findObjectsOfType<Marker>(true).size(), 3u);
  engine.destroy(first);
  EXPECT_EQ(engine.find("Car"), &second);
  EXPECT_EQ(engine.findObjectOfType<Marker>(), second.getComponent<Marker>());
}

TEST(ObjectModel, PointerAndContactCallsReachOnlyActiveEnabledBehaviours) {
  Engine engine;
  struct Clicks : Behaviour {
    int downs = 0;
    void onPointerDown(const engine::PointerEvent&) override { ++downs; }
  };
  SceneObject& button = engine.createObject("Button");
  Clicks& on = button.addComponent<Clicks>();
  // Two behaviours of one type on the same object, so the only difference between them is the
  // enabled flag.
  Clicks& off = button.addComponent<Clicks>();
  off.setEnabled(false);
  engine::deliverPointerDown(button, {});
  EXPECT_EQ(on.downs, 1);
  EXPECT_EQ(off.downs, 0);
  engine.destroy(button);
  // Delivered after destroy() but before any step; the count must stay at 1.
  engine::deliverPointerDown(button, {});
  EXPECT_EQ(on.downs, 1);
}

TEST(ObjectModel, ApplicationQuitIsSentOnceAtTheEndOfTheFrame) {
  Engine engine;
  struct Quitter : Behaviour {
    int quits = 0;
    void onApplicationQuit() override { ++quits; }
  };
  Quitter& q = engine.createObject("Q").addComponent<Quitter>();
  engine.application().quit();
  // quit() only makes a request. The call arrives with the next step, and the second step must not
  // send it again.
  EXPECT_EQ(q.quits, 0);
  engine.step(kFrame);
  engine.step(kFrame);
  EXPECT_EQ(q.quits, 1);
}

TEST(ObjectModel, CurrentEngineIsTheNewestOneOnThisThread) {
  // Holds only if no engine is alive on this thread, so an engine kept alive by an earlier test
  // would make this fail.
  EXPECT_EQ(Engine::current(), nullptr);
  {
    Engine outer;
    EXPECT_EQ(Engine::current(), &outer);
    {
      Engine inner;
      EXPECT_EQ(Engine::current(), &inner);
    }
    // Ending the inner engine brings back the outer one, so the engines behave like a stack and
    // have to end in reverse order of creation.
    EXPECT_EQ(Engine::current(), &outer);
  }
  EXPECT_EQ(Engine::current(), nullptr);
}

}  // namespace
