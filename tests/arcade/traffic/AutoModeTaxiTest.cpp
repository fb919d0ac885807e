#include <string>
#include <vector>

#include "arcade/animation/CharacterMovement.h"
#include "arcade/traffic/AutoModeTaxi.h"
#include "TrafficScene.h"

namespace {

using traffictest::TrafficScene;

// A scene with the four car templates, four pedestrian templates and a parent for the cars; the
// timetable is woken by ready().
struct TrafficTimetable : TrafficScene {
  engine::SceneObject& holder = engine.createObject("Traffic");
  arcade::AutoModeTaxi& traffic = prepare();
  engine::Transform& carParent = engine.createObject("Cars").transform();
  std::vector<engine::Transform*> points;

  arcade::AutoModeTaxi& prepare() {
    holder.setActive(false);
    return holder.addComponent<arcade::AutoModeTaxi>();
  }

  void ready(int spawnPoints) {
    traffic.PoliceAnimation = engine.createTemplate("Police");
    traffic.TaxiAnimation = engine.createTemplate("Taxi");
    traffic.PoliceAnimationForward = engine.createTemplate("PoliceForward");
    traffic.TaxiAnimationForward = engine.createTemplate("TaxiForward");
    traffic.Parent = carParent;
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject& walker = engine.createTemplate("Walker" + std::to_string(i));
      walker.addComponent<arcade::CharacterMovement>();  // walks off and removes itself after 40 s
      traffic.HumanBodyTemplate.emplace_back(walker);
    }
    for (int i = 0; i < spawnPoints; ++i) {
      engine::SceneObject& point = engine.createObject("Spawn" + std::to_string(i));
      point.transform().setPosition({10.0f * static_cast<float>(i), 0.0f, 0.0f});
      points.push_back(&point.transform());
      traffic.spwanPoints.emplace_back(point.transform());
    }
    holder.setActive(true);
  }

  // Runs the frame loop up to `seconds` of game time since the timetable woke.
  void runUntil(float seconds) { run(seconds - elapsed_); elapsed_ = seconds; }

  std::vector<std::string> walkersAt(int point) const {
    std::vector<std::string> names;
    for (const engine::Transform* child : points[static_cast<std::size_t>(point)]->children()) {
      if (!child->sceneObject().isDestroyed()) names.push_back(child->sceneObject().name());
    }
    return names;
  }

 private:
  float elapsed_ = 0.0f;
};

// Each car is created inactive in its wave and shows at its time: 13, 23, 73, 96 s in the first
// wave; 121, 136, 171, 186 s in the second. Entries 2 and 7 repeat the police car before them.
TEST(AutoModeTaxi, SwitchesTheCarsOnByTheTimetable) {
  TrafficTimetable scene;
  scene.ready(0);
  auto& clone = scene.traffic.Clone;

  scene.runUntil(6.9f);
  EXPECT_TRUE(clone.empty());
  scene.runUntil(7.1f);
  ASSERT_EQ(clone.size(), 5u);
  const std::vector<std::string> firstWave = {"Police(Clone)", "Police(Clone)", "Police(Clone)", "Taxi(Clone)",
                                              "Taxi(Clone)"};
  for (std::size_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(clone[i]);
    EXPECT_EQ(clone[i]->name(), firstWave[i]);
    EXPECT_FALSE(clone[i]->activeSelf());
    EXPECT_EQ(clone[i]->transform().parent(), &scene.carParent);
  }
  EXPECT_EQ(clone[2].get(), clone[1].get());
  EXPECT_NE(clone[1].get(), clone[0].get());
  EXPECT_EQ(scene.traffic.GO.get(), clone[4].get());

  struct Show {
    std::size_t entry;
    float at;
  };
  const Show shows[] = {{0, 13}, {1, 23}, {3, 73}, {4, 96}, {5, 121}, {6, 136}, {8, 171}, {9, 186}};
  for (const Show& show : shows) {
    SCOPED_TRACE("entry " + std::to_string(show.entry));
    scene.runUntil(show.at - 0.2f);
    ASSERT_GT(clone.size(), show.entry);
    EXPECT_FALSE(clone[show.entry]->activeSelf());
    scene.runUntil(show.at + 0.2f);
    EXPECT_TRUE(clone[show.entry]->activeSelf());
  }

  ASSERT_EQ(clone.size(), 10u);
  EXPECT_EQ(clone[5]->name(), "PoliceForward(Clone)");
  EXPECT_EQ(clone[7].get(), clone[6].get());
  EXPECT_EQ(clone[9]->name(), "TaxiForward(Clone)");
  EXPECT_EQ(scene.traffic.GO.get(), clone[9].get());
  EXPECT_EQ(scene.carParent.childCount(), 8);  // eight cars; two entries repeat one

  scene.runUntil(400.0f);  // the timetable has ended; the cars stay
  EXPECT_EQ(clone.size(), 10u);
  EXPECT_EQ(scene.carParent.childCount(), 8);
}

// Every 25 s from 5 s on, each spawn point gets the next of the four pedestrian templates.
TEST(AutoModeTaxi, SpawnsPedestriansInTurnAtEverySpawnPoint) {
  TrafficTimetable scene;
  scene.ready(3);

  scene.runUntil(4.9f);
  EXPECT_TRUE(scene.walkersAt(0).empty());
  scene.runUntil(5.1f);
  EXPECT_EQ(scene.walkersAt(0), std::vector<std::string>{"Walker0(Clone)"});
  EXPECT_EQ(scene.walkersAt(1), std::vector<std::string>{"Walker1(Clone)"});
  EXPECT_EQ(scene.walkersAt(2), std::vector<std::string>{"Walker2(Clone)"});
  EXPECT_EQ(scene.traffic.lastPedestrian()->transform().parent(), scene.points[2]);

  scene.runUntil(30.1f);
  EXPECT_EQ(scene.walkersAt(0), (std::vector<std::string>{"Walker0(Clone)", "Walker3(Clone)"}));
  EXPECT_EQ(scene.walkersAt(1), (std::vector<std::string>{"Walker1(Clone)", "Walker0(Clone)"}));
  EXPECT_EQ(scene.walkersAt(2), (std::vector<std::string>{"Walker2(Clone)", "Walker1(Clone)"}));
  EXPECT_EQ(scene.traffic.IndexTemplate, 2);

  // The pedestrians walk off along their spawn point's forward axis and remove themselves after
  // 40 s, so the first ones are gone by 45 s.
  scene.runUntil(45.3f);
  EXPECT_EQ(scene.walkersAt(0), std::vector<std::string>{"Walker3(Clone)"});
  EXPECT_GT(scene.points[0]->child(0)->localPosition().z, 100.0f);
}

TEST(AutoModeTaxi, PedestrianIndexOutsideTheFourTemplatesSpawnsNothing) {
  for (int index : {-1, 4}) {
    SCOPED_TRACE(index);
    TrafficTimetable scene;
    scene.ready(2);
    scene.traffic.IndexTemplate = index;
    scene.traffic.InstantiateAndMove();
    EXPECT_TRUE(scene.walkersAt(0).empty());
    EXPECT_TRUE(scene.walkersAt(1).empty());
    EXPECT_EQ(scene.traffic.IndexTemplate, index);
  }
}

// Fewer than four pedestrian templates: the missing ones are reported and skipped, the cycle
// goes on.
TEST(AutoModeTaxi, MissingPedestrianTemplateIsReportedAndSkipped) {
  TrafficTimetable scene;
  scene.ready(4);
  scene.traffic.HumanBodyTemplate.resize(2);
  scene.traffic.IndexTemplate = 1;
  scene.traffic.InstantiateAndMove();
  EXPECT_EQ(scene.walkersAt(0), std::vector<std::string>{"Walker1(Clone)"});
  EXPECT_TRUE(scene.walkersAt(1).empty());
  EXPECT_TRUE(scene.walkersAt(2).empty());
  EXPECT_EQ(scene.walkersAt(3), std::vector<std::string>{"Walker0(Clone)"});
  EXPECT_TRUE(scene.engine.log().capture().contains(engine::LogLevel::Error, "pedestrian template 2 is not set"));
  EXPECT_TRUE(scene.engine.log().capture().contains(engine::LogLevel::Error, "pedestrian template 3 is not set"));
  EXPECT_EQ(scene.traffic.IndexTemplate, 1);
}

}  // namespace
