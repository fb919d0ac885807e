// The best-lap replay car: a see-through copy of the car's looks that nothing can touch, driving
// a lap kept in the best-lap store; and the store's refusals.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "kit-driving/KitFixture.h"
#include "platform/engine/Collider.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/replay/BestLapStore.h"
#include "platform/kit/replay/InputRecording.h"
#include "platform/kit/replay/ReplayCar.h"

namespace {

using kittest::World;
using namespace kit::replay;

// Create it inside a running test, since current_test_info() is null elsewhere. The seed is 0
// unless tests are shuffled, so two runs can get the same path; that is why the constructor also
// clears what an aborted run left. It does not create the folder: the first successful save has
// to.
struct TempFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("replay-car-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempFolder() { std::filesystem::remove_all(path); }
  ~TempFolder() { std::filesystem::remove_all(path); }
};

// Each call makes its own material, so changing one part's colour cannot reach another part
// through a shared one.
void show(engine::SceneObject& object, engine::Color color) {
  object.addComponent<engine::MeshFilter>().setSharedMesh(engine::meshes::box());
  auto material = std::make_shared<engine::Material>("paint");
  material->setColor(color);
  object.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
}

// The kit's car with looks as a race dresses it: a painted body, a tyre drawn on a wheel's
// collider object and a spare bumper that is switched off.
kit::CarController& dressedCar(World& world) {
  kit::CarController& car = world.carOnRoad();
  show(world.engine.createObject("Body", &car.transform()), {0.8f, 0.1f, 0.1f, 1.0f});
  // The tyre's renderer sits on the same object as the wheel collider, so a copy cannot simply
  // skip objects with colliders: it has to take the looks and leave the physics.
  show(car.wheels.at(0).collider->sceneObject(), {0.1f, 0.1f, 0.1f, 1.0f});
  engine::SceneObject& bumper = world.engine.createObject("Bumper", &car.transform());
  show(bumper, {0.5f, 0.5f, 0.5f, 1.0f});
  bumper.setActive(false);
  return car;
}

// The false argument leaves out renderers on inactive objects, so this counts what would be drawn,
// while the tests pass true to count hidden ones too.
std::size_t shownRenderers(const engine::SceneObject& root) {
  return root.getComponentsInChildren<engine::MeshRenderer>(false).size();
}

// The car driven in a curve for a while, sampled as the best-lap keeper samples it.
LapRecording drivenLap(World& world, kit::CarController& car) {
  // 240 frames of 0.02 s give 4.8 s of driving. Each pose is taken after its step, so the first
  // one is already a step away from the spawn point.
  LapRecording lap;
  lap.track = "Flat";
  for (int frame = 0; frame < 240; ++frame) {
    car.updateControls(0.5f, 1.0f, false);
    world.engine.step(0.02f);  // one physics step a frame
    lap.poses.push_back({car.transform().position(), car.transform().rotation()});
  }
  return lap;
}

TEST(ReplayCar, IsASeeThroughLookAlikeThatNothingCanTouch) {
  World world;
  kit::CarController& car = dressedCar(world);
  // Tagged before the copy is made, so the check for "Untagged" below shows that makeLike does not
  // carry the tag over.
  car.sceneObject().setTag("Collider");
  ReplayCar& replay = ReplayCar::makeLike(car, LapRecording{"Flat", 0.02f, {{}}});
  const engine::SceneObject& root = replay.sceneObject();

  // Body, tyre and bumper: the switched-off bumper is copied too, and has to stay off when the
  // rest is shown.
  EXPECT_EQ(root.getComponentsInChildren<engine::MeshRenderer>(true).size(), 3u);
  EXPECT_EQ(shownRenderers(root), 0u) << "hidden until it starts";
  // Lets the new component's start run first; restart() comes after it, as in the driving test
  // below.
  world.engine.step(0.02f);
  replay.restart();
  EXPECT_EQ(shownRenderers(root), 2u) << "what the car shows, and not its spare bumper";
  // The searches for physics parts include inactive objects, so a collider on a hidden part would
  // be found as well.
  EXPECT_TRUE(root.getComponentsInChildren<engine::Collider>(true).empty()) << "no collider, no trigger";
  EXPECT_TRUE(root.getComponentsInChildren<physics::Rigidbody>(true).empty());
  EXPECT_TRUE(root.getComponentsInChildren<kit::CarController>(true).empty());
  std::vector<const engine::SceneObject*> objects;
  for (const engine::Transform* t : root.getComponentsInChildren<engine::Transform>(true)) objects.push_back(&t->sceneObject());
  for (const engine::SceneObject* object : objects) EXPECT_EQ(object->tag(), "Untagged") << object->name();
  for (const engine::MeshRenderer* renderer : root.getComponentsInChildren<engine::MeshRenderer>(true)) {
    EXPECT_FLOAT_EQ(renderer->resolvedColor(engine::Material::colorProperty)->a, ReplayCar::kAlpha);
  }
  for (const engine::MeshRenderer* renderer : car.sceneObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
    // The copy needs see-through materials of its own; fading the shared ones would show up here.
    // A renderer without a colour counts as white, hence opaque.
    EXPECT_EQ(renderer->resolvedColor(engine::Material::colorProperty).value_or(engine::colors::white).a, 1.0f)
        << "the player's car stays opaque";
  }
}

TEST(ReplayCar, DrivesTheStoredLapPoseForPoseAndHidesWhenItEnds) {
  TempFolder folder;
  World world;
  kit::CarController& car = dressedCar(world);
  const LapRecording lap = drivenLap(world, car);
  // Makes sure the lap goes somewhere; otherwise a replay car that never moved could pass the pose
  // checks.
  ASSERT_GT(glm::distance(lap.poses.front().position, lap.poses.back().position), 10.0f);
  const BestLapStore store(folder.path);
  // save() returns something that tests true on failure, so false is the good result.
  ASSERT_FALSE(store.save(lap));
  const BestLapStore::Loaded loaded = store.load("Flat");
  ASSERT_TRUE(loaded.lap) << loaded.refusal;

  ReplayCar& replay = ReplayCar::makeLike(car, *loaded.lap);
  world.engine.step(0.02f);  // its start
  replay.restart();
  EXPECT_TRUE(replay.driving());
  for (std::size_t step = 0; replay.driving(); ++step) {
    // Ends the test if driving() never turns false, instead of looping for ever.
    ASSERT_LT(step, lap.poses.size());
    const Pose& expected = lap.poses[replay.poseIndex()];
    // The expected pose is looked up by the car's own index, and the millimetre of slack allows
    // for the rounding of stored positions.
    ASSERT_LE(glm::distance(replay.transform().position(), expected.position), 1e-3f) << "pose " << replay.poseIndex();
    ASSERT_GT(std::fabs(glm::dot(replay.transform().rotation(), expected.rotation)), 1.0f - 1e-6f);
    ASSERT_EQ(shownRenderers(replay.sceneObject()), 2u) << "shown while it drives";
    world.engine.step(0.02f);
  }
  EXPECT_EQ(replay.poseIndex(), lap.poses.size() - 1) << "it drove the whole lap";
  EXPECT_EQ(shownRenderers(replay.sceneObject()), 0u) << "hidden after the lap";
}

TEST(BestLapStore, RefusesADamagedForeignOrOtherTracksFile) {
  TempFolder folder;
  const BestLapStore store(folder.path);
  EXPECT_FALSE(store.load("Flat").lap);
  EXPECT_TRUE(store.load("Flat").refusal.empty()) << "no file is no fault";

  const LapRecording lap{"Flat", 0.02f, {{{1.0f, 0.0f, 0.0f}, {}}, {{2.0f, 0.0f, 0.0f}, {}}}};
  // Writes past the store's own save, so any bytes can be put in place. The temporary stream
  // closes at the end of the statement, so the bytes are in the file before load() reads it.
  auto write = [&](const std::string& bytes) {
    std::ofstream(store.fileOf("Flat"), std::ios::binary | std::ios::trunc) << bytes;
  };
  const std::string good = seal(bestLapFile, encodeLap(lap));
  std::string changed = good;
  // The seal is not renewed after the change, so the stored checksum belongs to the old bytes.
  changed[14] ^= 0x08;
  const struct {
    const char* form;
    std::string bytes;
    const char* reason;
  } forms[] = {
      {"a byte changed", changed, "its checksum does not match"},
      {"a race recording", seal(raceRecordingFile, "x"), "it is another kind of file"},
      {"sealed nonsense", seal(bestLapFile, "nonsense"), "its poses are malformed"},
      {"another track's", seal(bestLapFile, encodeLap(LapRecording{"Desert", 0.02f, lap.poses})),
       "it is of the track 'Desert'"},
  };
  // This save has to come before the first write(): an ofstream does not create a missing folder,
  // and the forms would then never reach the store.
  ASSERT_FALSE(store.save(lap));
  for (const auto& form : forms) {
    write(form.bytes);
    const BestLapStore::Loaded loaded = store.load("Flat");
    EXPECT_FALSE(loaded.lap) << form.form;
    EXPECT_NE(loaded.refusal.find(form.reason), std::string::npos) << form.form << ": " << loaded.refusal;
  }
  // The intact bytes take the same route and are accepted, so the refusals above came from the
  // contents and not from the way they were written.
  write(good);
  EXPECT_TRUE(store.load("Flat").lap);
  // If a slash from the name survived into the path, parent_path() would be some deeper or other
  // folder.
  EXPECT_EQ(store.fileOf("../../etc/passwd").parent_path(), folder.path) << "a track name stays in the folder";
}

}  // namespace
