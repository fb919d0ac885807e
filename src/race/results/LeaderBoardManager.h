#pragma once
// The results scene: shows the player's name and coin total, posts the total to the accounts
// service as the player's leaderboard score, fetches the top of the leaderboard and lists it, and
// offers the way back to the main menu. The fetch goes out before the post, so the list may not
// hold the score just posted yet. Failures are logged only; the list then stays empty.
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendResults.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class AudioSource;
namespace ui {
class Text;
}
}  // namespace engine

namespace race {

class LeaderBoardManager final : public engine::Behaviour {
 public:
  static constexpr int rowsShown = 9;
  // How long the "fetching" panel shows before the list panel replaces it, in game seconds.
  static constexpr float fetchPanelSeconds = 5.0f;

  engine::Ref<engine::ui::Text> Score;    // the coin total
  engine::Ref<engine::ui::Text> message;  // the player's name
  // One row: texts (position, player id, value) among its descendants, in that order.
  engine::Ref<engine::SceneObject> rowTemplate;
  engine::Ref<engine::SceneObject> rowParent;
  // Child 0 shows while the list is fetched, child 1 is the list.
  engine::Ref<engine::SceneObject> DamageLeaderBoard;
  int score = 0;
  engine::Ref<engine::AudioSource> source;  // the click sound, this object's own

  void start() override;

  void Getleaderboard();
  void Sendleaderboard(int value);

  // Buttons. The first two end a race for good: the lap count and self-driving start over.
  void LoadMainMenuOk();
  void LoadMainMenu();
  void backButton();
  void info();
  void setting();

  // The accounts service's answers.
  void OnLeaderboardGet(const racing::backend::LeaderboardResult& result);
  void Onleaderboardupdate(const racing::backend::Done& done);
  void OnError(const racing::backend::BackendError& error);

 private:
  engine::Routine showListLater();
  void addRow(const racing::backend::LeaderboardEntry& entry);
  void playClick();
};

}  // namespace race
