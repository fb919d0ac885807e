// Another player's city race car on this device, on a real server: the owner's poses come at the
// stream's rate (15 a second) while this device draws 60 frames a second. The copy glides between
// updates and, when the owner stops, comes to rest on the owner's spot without passing it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "multiplayer/car/StreamedCarCopy.h"
#include "platform/engine/Transform.h"
#include "platform/rooms/views/NetworkTransformSync.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "tests/rooms-harness/RoomsHarness.h"

namespace multiplayer::test {
namespace {

using rooms::test::Device;

// A city race car as far as the stream goes: a view observing its transform sync, and the copy's
// behaviour.
rooms::views::NetworkObjects::TemplateFinder cityCarTemplate() {
  auto made = std::make_shared<engine::SceneObject*>(nullptr);
  return [made](engine::Engine& engine, const std::string& name) -> const engine::SceneObject* {
    if (name != "CityCar") return nullptr;
    if (*made == nullptr) {
      engine::SceneObject& root = engine.createTemplate(name);
      auto& view = root.addComponent<rooms::views::NetworkViewComponent>();
      view.observed.emplace_back(&root.addComponent<rooms::views::NetworkTransformSync>());
      root.addComponent<StreamedCarCopy>();
      *made = &root;
    }
    return *made;
  };
}

TEST(CityCarCopyTest, ACopyGlidesBetweenUpdatesAndStopsOnTheOwnersSpot) {
  struct Case {
    const char* what;
    rooms::NetworkCondition ownersLine;
  };
  const Case cases[] = {
      {"a clean line", {}},
      {"the owner on 100 ms of delay and 20 of jitter", {100, 20, 0.0, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rooms::test::RoomsHarness harness;
    ASSERT_TRUE(harness.error().empty()) << harness.error();
    Device& owner = harness.addDevice("owner", cityCarTemplate());
    Device& watcher = harness.addDevice("watcher", cityCarTemplate());
    ASSERT_TRUE(harness.enterRoom(owner, "city"));
    ASSERT_TRUE(harness.enterRoom(watcher, "city"));
    owner.client->setNetworkCondition(c.ownersLine);
    engine::SceneObject* car = owner.objects->instantiate("CityCar", {}, {});
    ASSERT_NE(car, nullptr);
    const int id = car->getComponent<rooms::views::NetworkViewComponent>()->viewId();
    ASSERT_TRUE(harness.stepUntil([&] { return watcher.objects->find(id) != nullptr; }));
    const engine::Transform& copy = watcher.objects->find(id)->transform();

    // Two seconds at 12 m/s along x, then standing still for two more.
    constexpr float speed = 12.0f;
    const float ownersStep = speed * rooms::test::RoomsHarness::FrameSeconds;
    float x = 0.0f;
    std::vector<float> seen;
    for (int frame = 0; frame < 240; ++frame) {
      if (frame < 120) x += ownersStep;
      car->transform().setPosition({x, 0.0f, 0.0f});
      harness.step();
      seen.push_back(copy.position().x);
    }
    const float stop = x;

    // From its first move until it nears the stop, the copy moves on every frame, never by much more
    // than the owner's own step: no standing still between updates, no jump when one comes.
    std::size_t first = 0;
    while (first < seen.size() && seen[first] == 0.0f) ++first;
    ASSERT_LT(first, seen.size()) << "the copy never moved";
    int framesMoving = 0;
    for (std::size_t i = first + 1; i < seen.size() && seen[i] < stop - 2.0f * ownersStep; ++i) {
      EXPECT_GT(seen[i], seen[i - 1]) << "frame " << i << " stood still";
      EXPECT_LT(seen[i] - seen[i - 1], 1.5f * ownersStep) << "frame " << i << " jumped";
      ++framesMoving;
    }
    EXPECT_GT(framesMoving, 90);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_LE(seen[i], stop + 1e-3f) << "frame " << i << " overshot";
    EXPECT_NEAR(seen.back(), stop, 1e-3f);
    EXPECT_NEAR(copy.position().y, 0.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace multiplayer::test
