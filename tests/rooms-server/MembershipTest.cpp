// Who is in a room: the master switch, closing a connection, and inactive slots with their time-to-live.
#include "tests/rooms-server/RoomsFixture.h"

namespace rooms::test {
namespace {

// Follows players as they leave, are removed, lose their connection or return, mostly through the
// eyes of a client that stays in the room. Leaving with true, or dropping the connection, keeps an
// inactive slot with its actor number; leaving with false, or being closed by the master, gives
// the slot up. A returning player gets the old number back only while the slot exists. The tests
// wait for the staying client's recorder to show one step before they start the next.
class MembershipTest : public RoomsFixture {};

TEST_F(MembershipTest, TheNextPlayerInJoiningOrderBecomesMasterWhenTheMasterLeaves) {
  // Both ways of leaving must hand over the master role. Each pass uses its own room name, so
  // players left from the first pass do not affect the second.
  for (bool inactive : {false, true}) {
    std::string room = inactive ? "inactive-leave" : "leave";
    TestClient& first = inRoom("first", room);
    TestClient& second = inRoom("second", room);
    TestClient& third = inRoom("third", room);
    ASSERT_TRUE(first->isMasterClient());
    first->leaveRoom(inactive);
    // Every remaining client must name the same new master: the second player, next in joining
    // order.
    for (TestClient* c : {&second, &third}) {
      ASSERT_TRUE(pumpUntil([&] { return !c->recorder->masterSwitches.empty(); })) << room;
      EXPECT_EQ(c->recorder->masterSwitches[0].actorNumber, second->localPlayer()->actorNumber);
    }
    EXPECT_TRUE(second->isMasterClient());
    EXPECT_FALSE(third->isMasterClient());
    // Read without another wait, so the leave must have been reported no later than the master
    // switch.
    ASSERT_EQ(third.recorder->left.size(), 1u);
    EXPECT_EQ(third.recorder->left[0].isInactive, inactive);
  }
}

TEST_F(MembershipTest, OnlyTheMasterClosesAnotherPlayersConnection) {
  TestClient& master = inRoom("master", "kick");
  TestClient& victim = inRoom("victim", "kick");
  TestClient& bystander = inRoom("bystander", "kick");
  int victimActor = victim->localPlayer()->actorNumber;
  // Both refusals are decided in the client: the call returns false at once, with no pumping and
  // no answer from the server.
  EXPECT_FALSE(bystander->closeConnection(victimActor));
  EXPECT_FALSE(master->closeConnection(master->localPlayer()->actorNumber));  // not its own

  ASSERT_TRUE(master->closeConnection(victimActor));
  ASSERT_TRUE(pumpUntil([&] { return !victim.recorder->disconnects.empty(); }));
  EXPECT_EQ(victim.recorder->disconnects[0].reason, DisconnectReason::ClosedByMaster);
  for (TestClient* c : {&master, &bystander}) {
    // Unlike a player who drops out, one closed by the master keeps no slot, so its entry
    // disappears from the others' player maps.
    ASSERT_TRUE(pumpUntil([&] { return c->recorder->left.size() == 1; }));
    EXPECT_EQ(c->recorder->left[0].actorNumber, victimActor);
    EXPECT_FALSE(c->recorder->left[0].isInactive);  // removed, not kept
    EXPECT_EQ((*c)->currentRoom()->players.count(victimActor), 0u);
  }
}

TEST_F(MembershipTest, AnInactiveSlotKeepsActorAndPropertiesUntilItsTimeToLiveRunsOut) {
  TestClient& stayer = inRoom("stayer", "slots");
  TestClient& leaver = inRoom("leaver", "slots");
  int actor = leaver->localPlayer()->actorNumber;
  leaver->setPlayerProperties({{"cn", "Racer"}});
  // Once the other client sees the property, the server has it too, so it belongs to the slot
  // before the player leaves.
  ASSERT_TRUE(pumpUntil([&] { return stayer.recorder->playerUpdates.size() == 1; }));

  leaver->leaveRoom(true);
  ASSERT_TRUE(pumpUntil([&] { return stayer.recorder->left.size() == 1; }));
  EXPECT_TRUE(stayer.recorder->left[0].isInactive);
  EXPECT_TRUE(stayer->currentRoom()->players.at(actor).isInactive);
  // The map still holds both players, but playerCount() leaves out the inactive one: two entries,
  // a count of 1.
  EXPECT_EQ(stayer->currentRoom()->playerCount(), 1);

  ASSERT_TRUE(leaver->joinRoom("slots"));
  ASSERT_TRUE(pumpUntil([&] { return leaver->inRoom(); }));
  EXPECT_EQ(leaver->localPlayer()->actorNumber, actor);
  EXPECT_EQ(leaver->localPlayer()->properties, (Properties{{"cn", "Racer"}}));
  ASSERT_TRUE(pumpUntil([&] { return stayer.recorder->entered.size() == 2; }));  // first join, then the return
  EXPECT_EQ(stayer.recorder->entered[1].actorNumber, actor);

  leaver->leaveRoom(true);
  ASSERT_TRUE(pumpUntil([&] { return stayer.recorder->left.size() == 2; }));
  // Moves the server's clock past the slot's lifetime instead of really waiting. The leave has to
  // be seen first, so that the slot is already inactive when the clock jumps.
  advanceServerClock(30'001);
  ASSERT_TRUE(pumpUntil([&] { return stayer.recorder->expired.size() == 1; }));
  EXPECT_EQ(stayer.recorder->expired[0].actorNumber, actor);
  EXPECT_EQ(stayer->currentRoom()->players.count(actor), 0u);

  // The slot is gone: coming back now is a new player.
  leaver->joinRoom("slots");
  ASSERT_TRUE(pumpUntil([&] { return leaver->inRoom(); }));
  // The expired number is not handed out again; a new player gets a higher one.
  EXPECT_GT(leaver->localPlayer()->actorNumber, actor);
  EXPECT_TRUE(leaver->localPlayer()->properties.empty());
}

TEST_F(MembershipTest, ALostConnectionKeepsTheSlotForTheReturningPlayer) {
  TestClient& stayer = inRoom("stayer", "drops");
  TestClient& dropper = inRoom("dropper", "drops");
  int actor = dropper->localPlayer()->actorNumber;
  // There is no leaveRoom() call: the server itself turns a lost connection into an inactive slot.
  dropper->disconnect();
  ASSERT_TRUE(pumpUntil([&] { return !dropper.recorder->disconnects.empty(); }));
  // The slot must be inactive before the player comes back, otherwise the rejoin could overtake
  // the drop.
  ASSERT_TRUE(pumpUntil([&] { return stayer.recorder->left.size() == 1; }));
  EXPECT_TRUE(stayer.recorder->left[0].isInactive);

  ASSERT_TRUE(dropper->connect());
  // Joining needs a finished connection, so this waits for readiness and not just for connect() to
  // return.
  ASSERT_TRUE(pumpUntil([&] { return dropper->isConnectedAndReady(); }));
  dropper->joinRoom("drops");
  ASSERT_TRUE(pumpUntil([&] { return dropper->inRoom(); }));
  EXPECT_EQ(dropper->localPlayer()->actorNumber, actor);
}

TEST_F(MembershipTest, AClientThatGoesAwayIsSeenLeavingAtOnce) {
  TestClient& stayer = inRoom("stayer", "vanish");
  inRoom("vanisher", "vanish");
  // The vanisher was added last, so this destroys that client and leaves the stayer's reference
  // valid.
  clients.pop_back();  // destroyed without a word from the game
  // Far fewer steps than the transport's timeout of several seconds.
  ASSERT_TRUE(pumpUntil([&] { return stayer.recorder->left.size() == 1; }, 500));
  EXPECT_TRUE(stayer.recorder->left[0].isInactive);
}

TEST_F(MembershipTest, ALeaverWhoGaveUpItsSlotCannotTakeItBack) {
  // The stayer keeps the room alive. A room goes with its last player, and the leaver would then
  // come back to a missing room instead of one that has dropped its slot.
  inRoom("stayer", "gone");
  TestClient& leaver = inRoom("leaver", "gone");
  int actor = leaver->localPlayer()->actorNumber;
  leaver->leaveRoom(false);
  // The leave must be finished before the next join is sent.
  ASSERT_TRUE(pumpUntil([&] { return !leaver->inRoom(); }));
  leaver->joinRoom("gone");
  ASSERT_TRUE(pumpUntil([&] { return leaver->inRoom(); }));
  EXPECT_NE(leaver->localPlayer()->actorNumber, actor);
}

}  // namespace
}  // namespace rooms::test
