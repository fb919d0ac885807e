/*
 * Drives the room screen of one game device while bare clients play the other people in the same
 * room. Tests make the devices, build the screen while it is inactive, enter the room and then
 * show the screen, which from there on reads and writes shared state: car, colour, readiness, vote
 * and ping as player properties, the track as a room property, and the race start as event 0.
 * Changes go through the room before they show, so most checks wait with stepUntil, and checks
 * that something did not happen first run some frames.
 */
#include <string>
#include <vector>

#include "RoomScreensFixture.h"
#include "menus/SelectTrackMenuUI.h"
#include "menus/WindowsController.h"
#include "menus/WindowWithShowHideAnimators.h"
#include "multiplayer/protocol/RoomOptionsFor.h"
#include "multiplayer/protocol/RoomReading.h"
#include "multiplayer/roomscreens/InRoomUI.h"
#include "multiplayer/roomscreens/PlayerItemInRoomUI.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/LoadingScreen.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/WorldLoading.h"
#include "platform/rooms/client/RoomClient.h"

namespace multiplayer::test {
namespace {

// The race start events a device heard.
struct Starts final : rooms::RoomListener {
  int heard = 0;
  // The comparison adds 1 for code 0 and 0 for other codes. The sender is ignored, so a second
  // start from anybody would show in the count.
  void onEvent(std::uint8_t code, int, const rooms::Arguments&) override { heard += code == 0; }
};

// The room screen with a hidden template row under "Rows" (the random layout's row also shows
// the vote), and scenes for every track and regime, so that a race start can load.
class RoomScreenTest : public RoomScreensFixture {
 protected:
  // The object is switched off before the component is added, so the screen gets its references
  // while inactive and first runs with them in place when show() turns it on.
  void makeScreen(bool randomLayout = false) {
    engine::Engine& e = engine();
    // The current scene count serves as the index, so each name is appended after the scenes
    // registered before it. The loaders are empty: the tests ask whether a scene of that name is
    // loaded, not what is in it.
    for (const char* scene : {"Menu", "DunesScene", "HarbourScene", "QuarryScene", "RaceRegime", "DriftRegime"}) {
      e.scenes().registerScene(e.scenes().sceneCountInBuildSettings(), scene, [](engine::Scene&) {});
    }
    engine::SceneObject& screen = e.createObject("Room");
    screen.setActive(false);
    screen_ = &screen.addComponent<InRoomUI>();
    screen_->SelectCarButton = button(screen, "Car");
    screen_->SelectTrackButton = button(screen, "Track");
    screen_->SelectedTrackIcon = image(screen, "TrackIcon");
    screen_->RegimeIcon = image(screen, "RegimeIcon");
    screen_->SelectedTrackText = text(screen, "TrackText");
    screen_->ReadyButton = button(screen, "Ready");
    // The two sets differ in their normal colour, so comparing the button's colours with either
    // one tells which state the screen applied.
    screen_->ReadyColors.normal = engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
    screen_->NotReadyColors.normal = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    rows_ = &e.createObject("Rows", &screen.transform());
    engine::SceneObject& row = e.createObject("Row", &rows_->transform());
    auto& item = row.addComponent<PlayerItemInRoomUI>();
    item.PlayerCarText = text(row, "Car");
    item.KickButton = button(row, "Kick");
    item.ReadyObject = e.createObject("Ready", &row.transform());
    item.NotReadyObject = e.createObject("NotReady", &row.transform());
    item.PingIndicatorImage = image(row, "PingIcon");
    item.PingText = text(row, "Ping");
    // Without the random layout the vote references stay unset, so a test that reads
    // SelectedTrackHolder or TrackNameText has to pass true.
    if (randomLayout) {
      engine::SceneObject& holder = e.createObject("Vote", &row.transform());
      item.SelectedTrackHolder = holder;
      item.TrackIconImage = image(holder, "VoteIcon");
      item.RegimeIconImage = image(holder, "VoteRegime");
      item.TrackNameText = text(holder, "VoteName");
    }
    screen_->PlayerItemUIRef = item;
  }

  // The game's device has to be in its room before the first call, as the screen takes its players
  // and track from there. The five frames let it come up and send its first properties.
  void show() {
    screen_->sceneObject().setActive(true);
    steps(5);
  }

  // The shown row of a device's player; nullptr when hidden or absent.
  PlayerItemInRoomUI* rowOf(const Device& device) const {
    // Players is keyed by actor number. A missing entry, a reference whose row is gone and a row
    // that is switched off all give nullptr, so a wait on rowOf means the row is really on show.
    // Ask again after a wait instead of keeping the pointer, since rows come and go with the
    // players.
    auto found = screen_->Players.find(rooms::test::actorOf(device));
    if (found == screen_->Players.end() || !found->second || !found->second->sceneObject().activeSelf()) return nullptr;
    return found->second.get();
  }
  // Reads the button's own flag, so the answer does not depend on whether the row or the screen
  // above it is active.
  static bool kickShown(const PlayerItemInRoomUI& row) { return row.KickButton->sceneObject().activeSelf(); }

  // A bare device's choice of car and readiness.
  bool setUp(Device& device, bool ready) {
    // Tests call this by hand, unlike gtest's SetUp. "cn" is the car's caption, "cci" its colour
    // index and "ir" readiness; the player's row stays hidden until they arrive. The result tells
    // about the request alone, so callers still wait for the effect on the screen.
    return device.client->setPlayerProperties({{"cn", "Badger"}, {"cci", 0}, {"ir", ready}});
  }
  // Returns a reference to the game player's own properties and not a copy; calling it afresh
  // inside a stepUntil condition reads the values of that frame.
  const rooms::Properties& mine() const { return client().localPlayer()->properties; }

  // Both pointers are null until makeScreen runs and own nothing: the objects belong to the
  // engine. A second makeScreen in one test points them at the new screen.
  InRoomUI* screen_ = nullptr;
  engine::SceneObject* rows_ = nullptr;
};

// Meets the start condition one part at a time: one ready player alone, a second without a car,
// the second with a car but not ready, then both ready. The start may come at the last step only,
// and once.
TEST_F(RoomScreenTest, TheMasterStartsOnceWhenEnoughPlayersAreAllReadyAndEveryDeviceLoadsTheTrack) {
  Device& ann = other("ann");
  Device& me = game();
  makeScreen();
  // The screen outlives the race scene's load here, so that later changes still reach it.
  engine().keepAcrossScenes(screen_->sceneObject());
  // The first to enter a room is its master, so here the game's own screen has to raise the start.
  ASSERT_TRUE(harness.enterRoom(me, "r", normalRoomOptions("me", "Quarry", 4)));
  Starts annHeard;
  ann.client->addListener(&annHeard);
  show();

  // Entering chose the first car of the hand-over for the local player, not ready.
  ASSERT_TRUE(stepUntil([&] { return rowOf(me) != nullptr; }));
  EXPECT_EQ(kit::WorldLoading::playerCar()->caption, "Viper");
  EXPECT_EQ(stringProperty(mine(), "cn"), "Viper");
  EXPECT_EQ(intProperty(mine(), "cci"), 0);
  EXPECT_EQ(boolProperty(mine(), "ir"), false);
  EXPECT_EQ(rowOf(me)->PlayerCarText->text(), "Viper");
  EXPECT_TRUE(rowOf(me)->NotReadyObject->activeSelf());
  EXPECT_EQ(screen_->ReadyButton->colors(), screen_->NotReadyColors);
  // The label joins the track's display name and its regime, while "Quarry" is the object name
  // that travels in "tn".
  EXPECT_EQ(screen_->SelectedTrackText->text(), "Quarry Esses: Drift");
  EXPECT_EQ(spriteOf(*screen_->SelectedTrackIcon), "quarry");
  EXPECT_EQ(spriteOf(*screen_->RegimeIcon), "drift-icon");
  EXPECT_TRUE(screen_->SelectTrackButton->sceneObject().activeSelf());

  // Alone and ready: no start.
  ASSERT_TRUE(screen_->ReadyButton->click());
  ASSERT_TRUE(stepUntil([&] { return isReady(*client().localPlayer()); }));
  EXPECT_EQ(screen_->ReadyButton->colors(), screen_->ReadyColors);
  // A start that must not come can only be ruled out after giving it time to come, hence the idle
  // frames before the check.
  steps(30);
  EXPECT_FALSE(screen_->WaitStartGame);

  // ann enters without a car or readiness: her row waits hidden, and so does the start.
  ASSERT_TRUE(harness.enterRoom(ann, "r"));
  steps(10);
  EXPECT_EQ(rowOf(ann), nullptr);
  EXPECT_FALSE(screen_->WaitStartGame);
  ASSERT_TRUE(setUp(ann, false));
  ASSERT_TRUE(stepUntil([&] { return rowOf(ann) != nullptr; }));
  EXPECT_EQ(rowOf(ann)->PlayerCarText->text(), "Badger");
  ASSERT_TRUE(setUp(ann, true));
  // Waits for the event on ann's device, which shows that the start went out through the room and
  // was not just noted on the screen.
  ASSERT_TRUE(stepUntil([&] { return annHeard.heard > 0; }));
  EXPECT_TRUE(screen_->WaitStartGame);

  // The event can reach ann before the property and room changes that go with it, so they get a
  // few more frames before they are read.
  steps(5);
  // The start: not ready, not loading, no vote, the car kept; the room closed and hidden; the track loads.
  EXPECT_EQ(boolProperty(mine(), "ir"), false);
  EXPECT_EQ(boolProperty(mine(), "il"), false);
  EXPECT_EQ(stringProperty(mine(), "tn"), "");
  EXPECT_EQ(stringProperty(mine(), "cn"), "Viper");
  EXPECT_TRUE(kit::WorldLoading::isMultiplayer());
  ASSERT_NE(kit::WorldLoading::loadingTrack(), nullptr);
  EXPECT_EQ(kit::WorldLoading::loadingTrack()->objectName, "Quarry");
  EXPECT_FALSE(ann.client->currentRoom()->isOpen);
  EXPECT_FALSE(ann.client->currentRoom()->isVisible);
  // After the start no property change raises another (the room is closed to newcomers now).
  ASSERT_TRUE(ann.client->setPlayerProperties({{"ir", false}}));
  steps(10);
  // Ann's false has had ten frames to go round on its own, so this is a real change back to ready.
  // With the next line both players are ready again, the state that raised the first start.
  ASSERT_TRUE(ann.client->setPlayerProperties({{"ir", true}}));
  ASSERT_TRUE(client().setPlayerProperties({{"ir", true}}));
  ASSERT_TRUE(stepUntil([&] { return engine().scenes().sceneByName("QuarryScene") != nullptr; }));
  steps(30);
  // A screen lost with the old scene would also leave the count at 1, so the count means something
  // only while the screen is still running.
  ASSERT_TRUE(screen_->isActiveAndEnabled());
  EXPECT_EQ(annHeard.heard, 1);

  // The regime scene follows the track: Quarry is a drift track, so DriftRegime loads and not
  // RaceRegime.
  ASSERT_TRUE(stepUntil([&] { return engine().scenes().sceneByName("DriftRegime") != nullptr; }));
  // The client was given the address of a local, so the listener has to come off before that local
  // goes out of scope.
  ann.client->removeListener(&annHeard);
}

TEST_F(RoomScreenTest, OnlyTheMasterOfANormalRoomKicksAndItsOwnRowHasAKickButtonToo) {
  struct Case {
    const char* room;
    rooms::RoomOptions options;
    bool masterKicks;
  };
  for (const Case& c : {Case{"normal", normalRoomOptions("me", "Harbour", 4), true},
                        Case{"random", randomRoomOptions(4), false}}) {
    SCOPED_TRACE(c.room);
    // The names carry the room, as in "ann-normal" and "ann-random", so the two passes use
    // different players.
    Device& ann = other(std::string("ann-") + c.room);
    Device& me = game(std::string("me-") + c.room);
    makeScreen();
    ASSERT_TRUE(harness.enterRoom(me, c.room, c.options));
    ASSERT_TRUE(harness.enterRoom(ann, c.room));
    ASSERT_TRUE(setUp(ann, false));
    show();
    ASSERT_TRUE(stepUntil([&] { return rowOf(me) && rowOf(ann); }));
    EXPECT_EQ(kickShown(*rowOf(me)), c.masterKicks);
    EXPECT_EQ(kickShown(*rowOf(ann)), c.masterKicks);
    if (c.masterKicks) {
      ASSERT_TRUE(rowOf(ann)->KickButton->click());
      ASSERT_TRUE(stepUntil([&] { return !ann.client->inRoom(); }));
      // Ann's client and this screen learn of the kick at separate moments, so each is awaited.
      // The one entry left is the master's own.
      ASSERT_TRUE(stepUntil([&] { return screen_->Players.size() == 1; }));
    }
    // The next pass overwrites screen_, so this is the last point at which this pass's screen can
    // be switched off.
    screen_->sceneObject().setActive(false);
  }
}

// The players enter in the order ann, bob, this player, and each departure passes the mastership
// to the next in that order. The track button is therefore expected shown under ann, hidden under
// bob and shown again once this player is master.
TEST_F(RoomScreenTest, ANonMasterSeesNoKickAndLosesTheTrackButtonWhenAnotherPlayerBecomesMaster) {
  Device& ann = other("ann");
  Device& bob = other("bob");
  Device& me = game();
  makeScreen(true);
  // Ann enters first and is the master, but her bare device has no room screen, so nobody writes a
  // track into the room.
  ASSERT_TRUE(harness.enterRoom(ann, "lucky", randomRoomOptions(4)));
  ASSERT_TRUE(harness.enterRoom(bob, "lucky"));
  ASSERT_TRUE(harness.enterRoom(me, "lucky"));
  // Ann never gets a car, so no row is awaited for her.
  ASSERT_TRUE(setUp(bob, false));
  show();
  ASSERT_TRUE(stepUntil([&] { return rowOf(me) && rowOf(bob); }));
  // In a random room everybody votes.
  EXPECT_TRUE(screen_->SelectTrackButton->sceneObject().activeSelf());
  EXPECT_FALSE(kickShown(*rowOf(bob)));
  // Not the master: the room's track is not this device's to set.
  EXPECT_FALSE(client().currentRoom()->properties.contains("tn"));

  ASSERT_TRUE(ann.client->leaveRoom(false));
  ASSERT_TRUE(stepUntil([&] { return bob.client->isMasterClient(); }));
  steps(5);
  EXPECT_TRUE(engine().log().capture().contains("New master is player [bob]"));
  EXPECT_FALSE(screen_->SelectTrackButton->sceneObject().activeSelf());

  ASSERT_TRUE(bob.client->leaveRoom(false));
  ASSERT_TRUE(stepUntil([&] { return client().isMasterClient(); }));
  steps(5);
  EXPECT_TRUE(screen_->SelectTrackButton->sceneObject().activeSelf());
  // The new master publishes its nickname as the room's host.
  ASSERT_TRUE(stepUntil([&] { return stringProperty(client().currentRoom()->properties, "rc") == kit::PlayerProfile::nickname(); }));
}

TEST_F(RoomScreenTest, ARaceStartFromAPlayerWhoIsNotTheMasterChangesNothing) {
  Device& ann = other("ann");
  Device& bob = other("bob");
  Device& me = game();
  makeScreen();
  engine().keepAcrossScenes(screen_->sceneObject());
  ASSERT_TRUE(harness.enterRoom(ann, "r", normalRoomOptions("ann", "Harbour", 4)));
  ASSERT_TRUE(harness.enterRoom(bob, "r"));
  ASSERT_TRUE(harness.enterRoom(me, "r"));
  show();
  ASSERT_TRUE(stepUntil([&] { return rowOf(me) != nullptr; }));
  // An accepted start resets "ir" to false. Being ready beforehand makes that reset visible, so a
  // readiness that is still true later shows that bob's start was not acted on.
  ASSERT_TRUE(client().setPlayerProperties({{"ir", true}}));
  ASSERT_TRUE(stepUntil([&] { return isReady(*client().localPlayer()); }));

  ASSERT_TRUE(bob.client->raiseEvent(0, {}, rooms::Target::All));
  // The warning proves that the event arrived and was turned down. Without this wait the checks
  // below could pass simply because it was still on its way.
  ASSERT_TRUE(stepUntil([&] { return engine().log().capture().contains(engine::LogLevel::Warning, "not the room's master"); }));
  steps(10);
  EXPECT_FALSE(kit::WorldLoading::isMultiplayer());
  EXPECT_FALSE(kit::LoadingScreen::instance().isLoading());
  EXPECT_EQ(boolProperty(mine(), "ir"), true);

  // The master's start counts.
  ASSERT_TRUE(ann.client->raiseEvent(0, {}, rooms::Target::All));
  // The receiver goes by who sent the start, not by readiness: ann and bob never published any,
  // and the master's start still counts.
  ASSERT_TRUE(stepUntil([&] { return kit::WorldLoading::isMultiplayer() && boolProperty(mine(), "ir") == false; }));
  // The start left its mark in WorldLoading's static state, which would otherwise outlast this
  // test's screen.
  kit::WorldLoading::clear();
}

// The room begins with Dunes, this player votes for Harbour, and ann and bob vote for Quarry.
// Quarry has two votes of three, so it must replace Dunes in the room before the track loads.
TEST_F(RoomScreenTest, InARandomRoomTheMasterSettlesTheVoteBeforeTheStart) {
  Device& ann = other("ann");
  Device& bob = other("bob");
  Device& me = game();
  makeScreen(true);
  ASSERT_TRUE(harness.enterRoom(me, "lucky", randomRoomOptions(4)));
  ASSERT_TRUE(harness.enterRoom(ann, "lucky"));
  ASSERT_TRUE(harness.enterRoom(bob, "lucky"));
  show();
  // The master gave the room the first track of the full list.
  ASSERT_TRUE(stepUntil([&] { return stringProperty(client().currentRoom()->properties, "tn") == "Dunes"; }));
  EXPECT_EQ(screen_->SelectedTrackText->text(), "Dune Run: Circuit");

  // Calls the handler directly, as the track chooser's callback would. In a random room it writes
  // "tn" on the player; in a normal room the master's choice goes to the room's "tn" instead.
  screen_->OnSelectTrack(*kit::KitSettings::get().findTrack("Harbour"));
  ASSERT_TRUE(stepUntil([&] { return stringProperty(mine(), "tn") == "Harbour"; }));
  ASSERT_NE(rowOf(me), nullptr);
  EXPECT_TRUE(rowOf(me)->SelectedTrackHolder->activeSelf());
  EXPECT_EQ(rowOf(me)->TrackNameText->text(), "Harbour Loop: Circuit");
  // A vote is the player's, not the room's.
  EXPECT_EQ(stringProperty(client().currentRoom()->properties, "tn"), "Dunes");

  // Car, readiness and vote go out in one update, so the row appears with the vote already in it.
  // The start now waits for this player's readiness alone.
  ASSERT_TRUE(ann.client->setPlayerProperties({{"cn", "Badger"}, {"ir", true}, {"tn", "Quarry"}}));
  ASSERT_TRUE(bob.client->setPlayerProperties({{"cn", "Badger"}, {"ir", true}, {"tn", "Quarry"}}));
  ASSERT_TRUE(stepUntil([&] { return rowOf(ann) && rowOf(bob); }));
  EXPECT_EQ(rowOf(ann)->trackName, "Quarry");
  EXPECT_FALSE(screen_->WaitStartGame);
  screen_->OnReadyClick();
  ASSERT_TRUE(stepUntil([&] { return screen_->WaitStartGame; }));
  // WaitStartGame rises before the loading track is set, so the two are awaited one after the
  // other.
  ASSERT_TRUE(stepUntil([&] { return kit::WorldLoading::loadingTrack() != nullptr; }));
  // Read on ann's device: the settled track must have gone through the room by the time this
  // device starts loading it.
  EXPECT_EQ(stringProperty(ann.client->currentRoom()->properties, "tn"), "Quarry");
  EXPECT_EQ(kit::WorldLoading::loadingTrack()->objectName, "Quarry");
}

TEST_F(RoomScreenTest, ARowShowsPingAndAKnownVoteOnlyAndTheLocalRowPublishesThePing) {
  Device& ann = other("ann");
  Device& me = game();
  makeScreen(true);
  ASSERT_TRUE(harness.enterRoom(me, "lucky", randomRoomOptions(4)));
  ASSERT_TRUE(harness.enterRoom(ann, "lucky"));
  show();

  struct Case {
    const char* what;
    rooms::Properties properties;
    bool pingShown;
    std::string pingSprite;
    // What one pass sets stays on the player for the next, so a vote has to be taken back openly:
    // the slow ping case sends "tn" as "" to clear the Quarry left by the quick one.
    bool voteShown;
  };
  // Properties merge, so the case without a ping comes first.
  for (const Case& c : {Case{"nothing more", {}, false, "", false},
                        Case{"a quick ping", {{"pt", 40}, {"tn", "Quarry"}}, true, "ping-very-good", true},
                        Case{"a slow ping", {{"pt", 151}, {"tn", ""}}, true, "ping-bad", false},
                        Case{"a vote for a track not offered online", {{"pt", 120}, {"tn", "Dunes"}}, true,
                             "ping-medium", false}}) {
    SCOPED_TRACE(c.what);
    // Car and readiness are sent in every pass, as the row would stay hidden without them. insert
    // keeps keys that are already there, which is harmless because no case repeats "cn" or "ir".
    rooms::Properties properties{{"cn", "Badger"}, {"ir", false}};
    properties.insert(c.properties.begin(), c.properties.end());
    ASSERT_TRUE(ann.client->setPlayerProperties(properties));
    steps(10);
    PlayerItemInRoomUI* row = rowOf(ann);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->PingIndicatorImage->sceneObject().activeSelf(), c.pingShown);
    if (c.pingShown) {
      EXPECT_EQ(spriteOf(*row->PingIndicatorImage), c.pingSprite);
      // The text is the bare number, such as "40" for the quick ping, compared with what ann's own
      // client holds.
      EXPECT_EQ(row->PingText->text(), std::to_string(*intProperty(ann.client->localPlayer()->properties, "pt")));
    }
    EXPECT_EQ(row->SelectedTrackHolder->activeSelf(), c.voteShown);
  }
  // The local row samples the local ping into the local player's "pt", which its row then shows.
  ASSERT_TRUE(stepUntil([&] { return mine().contains("pt"); }));
  ASSERT_TRUE(stepUntil([&] { return rowOf(me) && rowOf(me)->PingIndicatorImage->sceneObject().activeSelf(); }));
}

TEST_F(RoomScreenTest, TheLocalRowPublishesThePingOnceASecondOfServiceTimeHoweverFastGameTimeRuns) {
  // Ann counts the local player's "pt" writes.
  struct PingWrites final : rooms::RoomListener {
    // Filled in once the game's device has entered the room, because it has no actor number before
    // that.
    int from = 0;
    int count = 0;
    void onPlayerPropertiesUpdate(const rooms::Player& player, const rooms::Properties& changed) override {
      // Counts an update when it comes from the watched player and contains "pt"; that player's
      // car or readiness updates add 0.
      count += player.actorNumber == from && changed.contains("pt");
    }
  } writes;
  Device& ann = other("ann");
  Device& me = game();
  makeScreen();
  ASSERT_TRUE(harness.enterRoom(me, "r", normalRoomOptions("me", "Harbour", 4)));
  ASSERT_TRUE(harness.enterRoom(ann, "r"));
  writes.from = rooms::test::actorOf(me);
  ann.client->addListener(&writes);
  // Two game seconds a frame, as a headless run covers them.
  engine().time().setTimeScale(120.0f);
  show();
  ASSERT_TRUE(stepUntil([&] { return writes.count > 0; }));
  // The window opens at the first write seen and is measured on the harness's clock, which the
  // time scale does not stretch. Writes are due at about 0, 1, 2, 3, 4 and 5 seconds, while the
  // engine's clock runs through some 600 seconds.
  const std::int64_t from = harness.nowMs();
  ASSERT_TRUE(stepUntil([&] { return harness.nowMs() - from >= 5000; }));
  steps(10);  // the last write on its way
  ann.client->removeListener(&writes);
  // One at the first sample and one each second after it: 6; per game second it would be hundreds.
  EXPECT_GE(writes.count, 5);
  // One above the expected 6 is allowed, because the ten frames after the window can bring in one
  // more write.
  EXPECT_LE(writes.count, 7);
}

TEST_F(RoomScreenTest, TheChosenCarIsPublishedWithItsColourAndKeptWhenTheScreenOpensAgain) {
  Device& me = game();
  makeScreen();
  ASSERT_TRUE(harness.enterRoom(me, "r", normalRoomOptions("me", "Harbour", 4)));
  show();
  ASSERT_TRUE(stepUntil([&] { return mine().contains("cn"); }));
  // The colour is stored in the profile under the car's caption and reaches "cci" when the car is
  // chosen. Entering published index 0, so going to Badger and back to Viper is what picks up the
  // 1.
  kit::PlayerProfile::setColorIndex("Viper", 1);
  const kit::CarPreset& viper = *kit::KitSettings::get().findCar("Viper");
  const kit::CarPreset& badger = *kit::KitSettings::get().findCar("Badger");
  screen_->OnSelectCar(badger);
  ASSERT_TRUE(stepUntil([&] { return stringProperty(mine(), "cn") == "Badger"; }));
  screen_->OnSelectCar(viper);
  ASSERT_TRUE(stepUntil([&] { return stringProperty(mine(), "cn") == "Viper"; }));
  EXPECT_EQ(intProperty(mine(), "cci"), 1);
  EXPECT_EQ(kit::WorldLoading::playerCar(), &viper);

  // Ready toggles both ways.
  screen_->OnReadyClick();
  // Readiness is awaited between the clicks, so the second click starts from a state that has
  // already settled.
  ASSERT_TRUE(stepUntil([&] { return isReady(*client().localPlayer()); }));
  screen_->OnReadyClick();
  ASSERT_TRUE(stepUntil([&] { return !isReady(*client().localPlayer()); }));

  // Back on the screen (as after a race) the car stays, and the rows are made anew.
  screen_->sceneObject().setActive(false);
  show();
  EXPECT_EQ(stringProperty(mine(), "cn"), "Viper");
  EXPECT_EQ(kit::WorldLoading::playerCar(), &viper);
  EXPECT_EQ(screen_->Players.size(), 1u);
  screen_->RemoveAllPlayers();
  // The frame gives the removed rows' objects time to leave "Rows" before its children are
  // counted.
  steps(1);
  EXPECT_TRUE(screen_->Players.empty());
  EXPECT_EQ(rows_->transform().children().size(), 1u);  // the template only
}

TEST_F(RoomScreenTest, TheTrackButtonOpensTheChooserWhoseChoiceBecomesTheRoomsTrack) {
  Device& me = game();
  makeScreen();
  engine::SceneObject& main = engine().createObject("Main");
  main.setActive(false);
  auto& mainWindow = main.addComponent<menus::WindowWithShowHideAnimators>();
  engine::SceneObject& stack = engine().createObject("Windows");
  auto& windows = stack.addComponent<menus::WindowsController>();
  windows.MainWindow = mainWindow;
  engine::SceneObject& chooser = engine().createObject("Tracks");
  chooser.setActive(false);
  auto& tracks = chooser.addComponent<menus::SelectTrackMenuUI>();
  screen_->SelectTrackMenuUI = tracks;
  ASSERT_TRUE(harness.enterRoom(me, "r", normalRoomOptions("me", "Harbour", 4)));
  show();

  ASSERT_TRUE(screen_->SelectTrackButton->click());
  steps(2);
  EXPECT_EQ(windows.CurrentWindow(), &tracks);
  // Opening the chooser from the room screen is what fills in this callback, so it is checked
  // before it is called.
  ASSERT_TRUE(static_cast<bool>(tracks.OnSelectTrackAction));
  // The chooser has no track items here, so calling the callback stands for a player's pick. It
  // has two effects: the master's choice goes into the room's "tn", and the chooser stops being
  // the current window.
  tracks.OnSelectTrackAction(*kit::KitSettings::get().findTrack("Quarry"));
  ASSERT_TRUE(stepUntil([&] { return stringProperty(client().currentRoom()->properties, "tn") == "Quarry"; }));
  EXPECT_NE(windows.CurrentWindow(), &tracks);
  EXPECT_EQ(screen_->SelectedTrackText->text(), "Quarry Esses: Drift");
}

}  // namespace
}  // namespace multiplayer::test
