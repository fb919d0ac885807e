/*
 * Builds the multiplayer window as one hidden tree and returns the LobbyManager that ties it
 * together. addOnlineWindow() makes the window, then calls addRoomList() once and addRoomScreen()
 * twice; each call stores its widgets in the fields of a behaviour on its own screen and returns
 * that behaviour for one of the lobby's holders. No click is bound here, the buttons are only
 * handed to the behaviours. A row is built once per screen as a template, which the behaviour
 * reaches through RoomItemUIRef or PlayerItemUIRef.
 */
#include "content/scenes/OnlineWindow.h"

#include <string>

#include "content/scenes/FormWidgets.h"
#include "content/scenes/UiBuilders.h"
#include "menus/SelectCarMenuUI.h"
#include "menus/SelectTrackMenuUI.h"
#include "multiplayer/lobby/LobbyManager.h"
#include "multiplayer/roomscreens/InRoomUI.h"
#include "multiplayer/roomscreens/PlayerItemInRoomUI.h"
#include "multiplayer/roomscreens/RoomItemUI.h"
#include "multiplayer/roomscreens/RoomListUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace content {

namespace {

// Room rows and player rows share this size, and their children are placed by hand to fit it. In a
// room row the track icon at -420 begins at -444 and the Join button at 380 ends at 440, inside
// the row's edges at -450 and 450.
const glm::vec2 rowSize{900.0f, 56.0f};
const glm::vec2 iconSize{48.0f, 48.0f};
const glm::vec2 actionSize{240.0f, 60.0f};

// The room list: a template row under "Rooms", the two room buttons, the region chooser and the ping.
multiplayer::RoomListUI& addRoomList(engine::SceneObject& window) {
  engine::SceneObject& screen = addPanel(window, "RoomList", {0.0f, 0.0f}, referenceScreenSize);
  auto& list = screen.addComponent<multiplayer::RoomListUI>();
  list.CreateRoomButton = addButton(screen, "CreateRoom", "Create room", {-140.0f, -300.0f}, actionSize);
  list.ConnectToRandomRoomButton = addButton(screen, "RandomRoom", "Random room", {140.0f, -300.0f}, actionSize);
  // The dropdown gets a bare rectangle; nothing in this builder gives it options.
  list.ServerList = addPanel(screen, "Regions", {420.0f, 300.0f}, {300.0f, 50.0f}).addComponent<engine::ui::Dropdown>();
  list.PingText = addText(screen, "Ping", "", {420.0f, 250.0f}, {200.0f, 40.0f}, 24);
  list.PingIndicatorImage = addImage(screen, "PingIcon", {540.0f, 250.0f}, {32.0f, 32.0f});

  engine::SceneObject& rooms = addPanel(screen, "Rooms", {0.0f, 40.0f}, {rowSize.x, 420.0f});
  // At y 180 the 56 high row reaches up to 208, just inside the panel's upper edge at 420 / 2 =
  // 210.
  engine::SceneObject& row = addPanel(rooms, "Room", {0.0f, 180.0f}, rowSize);
  auto& item = row.addComponent<multiplayer::RoomItemUI>();
  item.TrackIcon = addImage(row, "TrackIcon", {-420.0f, 0.0f}, iconSize);
  item.RegimeIcon = addImage(row, "RegimeIcon", {-360.0f, 0.0f}, iconSize);
  item.HostNickNameText = addText(row, "Host", "", {-200.0f, 0.0f}, {240.0f, 48.0f}, 24);
  item.SelectedTrackText = addText(row, "Track", "", {60.0f, 0.0f}, {260.0f, 48.0f}, 24);
  item.PlayersText = addText(row, "Players", "", {240.0f, 0.0f}, {100.0f, 48.0f}, 24);
  item.OnClickButton = addButton(row, "Join", "Join", {380.0f, 0.0f}, {120.0f, 48.0f});
  list.RoomItemUIRef = item;
  return list;
}

// A room screen: a template row per player under "Players", the room's track, and the car, track
// and ready buttons. The random room's rows also show the player's track vote.
multiplayer::InRoomUI& addRoomScreen(engine::SceneObject& window, std::string name, bool withVotes,
                                     menus::SelectTrackMenuUI& tracks, menus::SelectCarMenuUI& cars) {
  engine::SceneObject& screen = addPanel(window, std::move(name), {0.0f, 0.0f}, referenceScreenSize);
  // Both room screens start hidden and the room list does not, so the list is what appears when
  // the window is first activated.
  screen.setActive(false);
  auto& room = screen.addComponent<multiplayer::InRoomUI>();
  // The normal and the random room get the same two choosers, so state kept in a chooser is shared
  // between them.
  room.SelectTrackMenuUI = tracks;
  room.SelectCarMenuUI = cars;
  room.SelectedTrackIcon = addImage(screen, "TrackIcon", {-420.0f, 260.0f}, {96.0f, 96.0f});
  room.RegimeIcon = addImage(screen, "RegimeIcon", {-320.0f, 260.0f}, iconSize);
  room.SelectedTrackText = addText(screen, "TrackText", "", {60.0f, 260.0f}, {600.0f, 50.0f}, 28);
  room.SelectCarButton = addButton(screen, "SelectCar", "Car", {-280.0f, -300.0f}, actionSize);
  // Only the caption depends on withVotes; the button goes into the same field for both kinds of
  // room.
  room.SelectTrackButton = addButton(screen, "SelectTrack", withVotes ? "Vote" : "Track", {0.0f, -300.0f}, actionSize);
  room.ReadyButton = addButton(screen, "Ready", "Ready", {280.0f, -300.0f}, actionSize);
  room.ReadyColors.normal = engine::Color{0.3f, 0.8f, 0.3f, 1.0f};
  room.NotReadyColors.normal = engine::Color{0.8f, 0.3f, 0.3f, 1.0f};

  engine::SceneObject& players = addPanel(screen, "Players", {0.0f, 0.0f}, {rowSize.x, 400.0f});
  engine::SceneObject& row = addPanel(players, "Player", {0.0f, 160.0f}, rowSize);
  auto& item = row.addComponent<multiplayer::PlayerItemInRoomUI>();
  item.PlayerCarText = addText(row, "Car", "", {-260.0f, 0.0f}, {340.0f, 48.0f}, 24);
  // The two labels take up the same spot and would cover each other if both were active. The row
  // keeps their scene objects, not the texts, so that each can be switched on and off.
  item.ReadyObject = addText(row, "Ready", "Ready", {40.0f, 0.0f}, {140.0f, 48.0f}, 24).sceneObject();
  item.NotReadyObject = addText(row, "NotReady", "Not ready", {40.0f, 0.0f}, {140.0f, 48.0f}, 24).sceneObject();
  item.PingText = addText(row, "Ping", "", {180.0f, 0.0f}, {120.0f, 48.0f}, 24);
  item.PingIndicatorImage = addImage(row, "PingIcon", {260.0f, 0.0f}, {32.0f, 32.0f});
  item.KickButton = addButton(row, "Kick", "Kick", {380.0f, 0.0f}, {120.0f, 48.0f});
  // Without votes these four fields of the row stay unset, so code that fills a player row has to
  // allow for that.
  if (withVotes) {
    // The icons and the name hang under one object, so the vote can be hidden as a whole. It spans
    // y -45 to -15 and so reaches below the row's lower edge at -28.
    engine::SceneObject& vote = addPanel(row, "Vote", {-40.0f, -30.0f}, {300.0f, 30.0f});
    item.SelectedTrackHolder = vote;
    item.TrackIconImage = addImage(vote, "VoteIcon", {-120.0f, 0.0f}, {28.0f, 28.0f});
    item.RegimeIconImage = addImage(vote, "VoteRegime", {-80.0f, 0.0f}, {28.0f, 28.0f});
    item.TrackNameText = addText(vote, "VoteName", "", {60.0f, 0.0f}, {200.0f, 30.0f}, 20);
  }
  room.PlayerItemUIRef = item;
  return room;
}

}  // namespace

multiplayer::LobbyManager& addOnlineWindow(engine::SceneObject& canvas, menus::SelectTrackMenuUI& tracks,
                                           menus::SelectCarMenuUI& cars) {
  engine::SceneObject& window = addPanel(canvas, "Multiplayer", {0.0f, 0.0f}, referenceScreenSize);
  // This flag alone keeps the room list out of sight, since addRoomList() leaves its screen
  // active.
  window.setActive(false);
  addText(window, "Title", "Multiplayer", {0.0f, 320.0f}, {800.0f, 60.0f}, 40);
  auto& lobby = window.addComponent<multiplayer::LobbyManager>();
  lobby.RoomListHolder = addRoomList(window);
  lobby.InRoomHolder = addRoomScreen(window, "Room", false, tracks, cars);
  // The room list has a button called "RandomRoom" too; the two differ only by their parent, so a
  // path to either must include it.
  lobby.InRandomRoomHolder = addRoomScreen(window, "RandomRoom", true, tracks, cars);
  return lobby;
}

}  // namespace content
