#pragma once
// A track screen as the player meets it: the three-card screen with its play button, the city list
// and the four city track lists (each a scrolling view holding its cards), the race start button
// with the single-player race loader, and every scene the screen leaves to. Frames are 0.02 s.
#include <string>
#include <vector>

#include "menus/trackselect/CloneTrack.h"
#include "menus/trackselect/LoadGamePlay.h"
#include "menus/trackselect/TrackMenuManager.h"
#include "multiplayer/lobby/SceneManager_.h"
#include "platform/engine/Engine.h"

namespace engine::ui {
class Button;
class EventSystem;
}  // namespace engine::ui

namespace tracktest {

inline constexpr float kFrame = 0.02f;

struct Layout {
  int cities = 4;
  int baltimoreTracks = 6;
  int cityTracks = 3;  // Desert, New York and Los Angeles each
  // The three-card screen starts first, so the track lists can take its play button.
  bool threeCardsFirst = true;
};

struct TrackScreen {
  explicit TrackScreen(Layout layout = {});
  ~TrackScreen();

  void frames(int n);
  // Enough frames for a 0.2 s tween and a scene load to land.
  void settle() { frames(20); }
  // A tap (press and release) on the widget's centre, routed by the event system.
  void tap(engine::SceneObject& widget);
  void tapCard(const menus::TrackListDetails& list, int index);
  engine::SceneObject& card(const menus::TrackListDetails& list, int index) const;
  bool playInteractable() const;
  int activeBuildIndex();
  bool shown(const menus::TrackListDetails& list) const;
  // The picture of entry i of a named list of the scene ("city3", "Baltimore2", "glow1" ...).
  static engine::ui::SpritePtr picture(const std::string& list, int i);

  engine::Engine engine{engine::EngineOptions{1u, {}, "test", false}};
  Layout layout;
  menus::CloneTrack* lists = nullptr;
  menus::LoadGamePlay* threeCards = nullptr;
  menus::TrackMenuManager* raceStart = nullptr;
  multiplayer::SceneManager_* raceLoader = nullptr;
  engine::ui::EventSystem* events = nullptr;
  engine::ui::Button* play = nullptr;
  engine::SceneObject* cardTemplate = nullptr;

 private:
  void build();
  void buildThreeCards(engine::SceneObject& canvas);
  void buildLists(engine::SceneObject& canvas);
  // Spreads each list's cards side by side so a tap finds one.
  void layOutCards();
};

}  // namespace tracktest
