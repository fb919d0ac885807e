// Rules a room declares at creation: events only the master may raise, calls only a view's owner may make.
#include "platform/rooms/protocol/ErrorCodes.h"
#include "tests/rooms-server/RoomsFixture.h"
#include "tests/rooms-server/ViewRecorder.h"

namespace rooms::test {
namespace {

class RoomRulesTest : public RoomsFixture {};

TEST_F(RoomRulesTest, ANonMastersStartEventAndANonOwnersCallAreRefused) {
  RoomOptions options;
  // Event code 0 is reserved for the master; other codes, such as 1 below, stay open to everyone.
  options.masterOnlyEvents = {0};
  options.ownerOnlyCalls = {"RPCOnFinishRace"};
  TestClient& master = inRoom("master", "ruled", options);
  TestClient& guest = inRoom("guest", "ruled");
  auto car = master->instantiate("Car", {}, {});
  ASSERT_TRUE(car.has_value());
  ViewRecorder masterView, guestView;
  master->registerView(car->viewId, &masterView);
  // The guest can attach its copy only after the car has been announced to it.
  ASSERT_TRUE(pumpUntil([&] { return !guest.recorder->instantiated.empty(); }));
  guest->registerView(car->viewId, &guestView);

  guest->raiseEvent(0, {}, Target::All);
  guest->remoteCall(car->viewId, "RPCOnFinishRace", Target::Others, {});
  // Both refusals come back from the server, so they need pumping. They arrive in the order the
  // guest made the requests.
  ASSERT_TRUE(pumpUntil([&] { return guest.recorder->failures.size() == 2; }));
  EXPECT_EQ(guest.recorder->failures[0].operation, "raise event");
  EXPECT_EQ(guest.recorder->failures[0].code, error::NotAllowed);
  EXPECT_EQ(guest.recorder->failures[1].operation, "remote call");
  EXPECT_EQ(guest.recorder->failures[1].code, error::NotAllowed);

  // What the rules leave free still goes, and the master and the owner may do what they reserve.
  guest->raiseEvent(1, {}, Target::Others);
  guest->remoteCall(car->viewId, "Honk", Target::Others, {});
  master->raiseEvent(0, {}, Target::Others);
  master->remoteCall(car->viewId, "RPCOnFinishRace", Target::Others, {});
  ASSERT_TRUE(pumpUntil([&] { return master.recorder->events.size() == 1 && guest.recorder->events.size() == 1; }));
  ASSERT_TRUE(pumpUntil([&] { return masterView.calls.size() == 1 && guestView.calls.size() == 1; }));
  // If a refused message had been relayed after all, it would add a second entry; the extra steps
  // give it time to show.
  pumpFor(10);
  EXPECT_EQ(master.recorder->events[0].code, 1);  // the guest's start never reached it
  EXPECT_EQ(guest.recorder->events[0].code, 0);
  EXPECT_EQ(masterView.calls[0].method, "Honk");
  EXPECT_EQ(guestView.calls[0].method, "RPCOnFinishRace");
  // Still only the two failures from before: the permitted requests were not refused.
  EXPECT_EQ(guest.recorder->failures.size(), 2u);
  // The recorders are locals and the clients outlive them, so both registrations are removed
  // before the test returns.
  master->unregisterView(car->viewId);
  guest->unregisterView(car->viewId);
}

TEST_F(RoomRulesTest, RulesBeyondTheLimitsAreRefusedAtCreation) {
  TestClient& c = connectedClient("greedy");
  RoomOptions longName;
  // One name is too long at 129 characters and the other is empty, so both ends of the allowed
  // length are covered.
  longName.ownerOnlyCalls = {std::string(129, 'm')};
  RoomOptions emptyName;
  emptyName.ownerOnlyCalls = {""};
  c->createRoom("a", longName);
  // Waiting for each failure before the next request keeps the two creations apart.
  ASSERT_TRUE(pumpUntil([&] { return c.recorder->failures.size() == 1; }));
  c->createRoom("b", emptyName);
  ASSERT_TRUE(pumpUntil([&] { return c.recorder->failures.size() == 2; }));
  for (const auto& f : c.recorder->failures) EXPECT_EQ(f.code, error::InvalidRequest) << f.message;
  // A refused creation must not leave a room behind.
  EXPECT_EQ(server->roomCount(), 0u);
}

}  // namespace
}  // namespace rooms::test
