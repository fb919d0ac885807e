#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Behaviour;
using engine::Engine;
using engine::GameObject;
using engine::Ref;

// Records every call it gets, with its object's name, into a shared journal.
struct Recorder : Behaviour {
  explicit Recorder(std::vector<std::string>* log = nullptr) : journal(log) {}
  std::vector<std::string>* journal;
  void note(const char* what) {
    if (journal != nullptr) journal->push_back(name() + ":" + what);
  }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

TEST(ObjectModel, DestroyedObjectReadsAbsentAtOnceAndCallsRunInOrder) {
  Engine engine;
  std::vector<std::string> journal;
  GameObject& car = engine.createObject("Car");
  Recorder& recorder = car.addComponent<Recorder>(&journal);
  Ref<GameObject> carRef = car.ref();
  Ref<Recorder> recorderRef = recorder;
  EXPECT_EQ(journal, (std::vector<std::string>{"Car:awake", "Car:enable"}));

  engine.step(1.0f / 60);
  engine.step(1.0f / 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"Car:awake", "Car:enable", "Car:start", "Car:update", "Car:update"}));

  engine.destroy(car);
  EXPECT_FALSE(carRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(engine.find("Car"), nullptr);
  EXPECT_EQ(journal.back(), "Car:destroy");
  journal.clear();
  engine.step(1.0f / 60);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
