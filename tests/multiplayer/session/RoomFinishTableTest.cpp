// The room's end table from the finish events, on a real room server: the order is that of the
// finish moments on the shared clock (not of the race times), each player's first result stands,
// those out of time come last, and the table is complete only once every player has reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multiplayer/car/FinishWire.h"
#include "multiplayer/protocol/RoomEvents.h"
#include "multiplayer/session/RoomFinishTable.h"
#include "multiplayer/session/RoomRaceLink.h"
#include "tests/rooms-harness/RoomsHarness.h"

namespace multiplayer::test {
namespace {

using rooms::test::Device;

const rooms::views::NetworkObjects::TemplateFinder noTemplates = [](engine::Engine&, const std::string&) {
  return static_cast<const engine::SceneObject*>(nullptr);
};

void finish(Device& device, bool completed, std::int64_t atMs, float raceSeconds) {
  kit::FinishReport report{completed, atMs, raceSeconds, rooms::test::actorOf(device)};
  ASSERT_TRUE(device.client->raiseEvent(RoomEvent::Finish, finishEventContent(report), rooms::Target::All));
}

std::vector<std::string> table(const RoomFinishTable& results) {
  std::vector<std::string> lines;
  for (const RoomFinishTable::Row& row : results.rows()) {
    lines.push_back(row.nickname + (row.report.completed ? " " + std::to_string(row.report.atMs) : " out of time"));
  }
  return lines;
}

TEST(RoomFinishTableTest, FinishMomentsOrderTheTableTheFirstResultStandsAndTheLateComeLast) {
  rooms::test::RoomsHarness harness;
  ASSERT_TRUE(harness.error().empty()) << harness.error();
  Device& ann = harness.addDevice("ann", noTemplates);
  Device& bob = harness.addDevice("bob", noTemplates);
  Device& me = harness.addDevice("me", noTemplates);
  for (Device* device : {&ann, &bob, &me}) ASSERT_TRUE(harness.enterRoom(*device, "race"));
  ASSERT_TRUE(harness.stepUntil([&] { return ann.client->playerList().size() == 3; }));
  RoomRaceLink link(*me.client, *me.objects, me.engine->log());
  RoomFinishTable results(*me.engine, *me.client, link);

  // Ann's race time is the better one, but bob crossed the line first on the room's clock.
  finish(ann, true, 2000, 40.0f);
  finish(bob, true, 1000, 55.0f);
  ASSERT_TRUE(harness.stepUntil([&] { return results.rows().size() == 2; }));
  EXPECT_FALSE(results.complete());
  // A second result of ann's changes nothing.
  finish(ann, true, 500, 30.0f);
  finish(me, false, 9000, 0.0f);
  ASSERT_TRUE(harness.stepUntil([&] { return results.complete(); }));
  harness.steps(10);
  EXPECT_EQ(table(results), (std::vector<std::string>{"bob 1000", "ann 2000", "me out of time"}));
}

}  // namespace
}  // namespace multiplayer::test
