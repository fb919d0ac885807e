/*
 * Runs two independent requests from start, the leaderboard fetch and the score post, whose
 * answers come back later through the On... methods. A fetched result becomes one cloned row per
 * entry, while the switch from the fetching panel to the list runs on its own timer. The score
 * comes from the stored preferences, not from the service, so the label is right even when no
 * accounts client exists.
 */
#include "race/results/LeaderBoardManager.h"

#include <vector>

#include "LoginFramwork/SignInController.h"
#include "LoginFramwork/WhileAlive.h"
#include "foundation/AccountsClientSlot.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Text.h"
#include "race/SwitchController.h"
#include "race/laps/LapController.h"
#include "race/OnlineConnection.h"

namespace race {

namespace {

namespace backend = racing::backend;
using Orvane::Script::LoginFramwork::whileAlive;

// Looks the client up for each call and keeps no pointer to it. A null result has already been
// logged with the name of the call, so callers just skip their request.
backend::BackendClient* accounts(engine::Engine& engine, const char* call) {
  backend::BackendClient* client = foundation::accountsClient();
  if (client == nullptr) engine.log().warning(std::string("LeaderBoardManager: no accounts client for ") + call);
  return client;
}

void setText(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

}  // namespace

// The audio source is picked up here, so a click before this point, or on an object without a
// source, makes no sound.
void LeaderBoardManager::start() {
  Getleaderboard();
  source = engine::Ref<engine::AudioSource>(getComponent<engine::AudioSource>());
  score = engine().preferences().getInt(foundation::keys::Score);
  setText(Score, std::to_string(score));
  setText(message, Orvane::Script::LoginFramwork::Login::SignInController::playerName);
  Sendleaderboard(score);
}

// Rows are only ever added, one set per answer, so a second call lists its entries below those
// already there.
void LeaderBoardManager::Getleaderboard() {
  if (backend::BackendClient* client = accounts(engine(), "the leaderboard")) {
    // The request can outlast this scene, so both answers are wrapped in whileAlive and not bound
    // to a bare pointer.
    client->getLeaderboard(backend::kLeaderboardStatistic, 0, rowsShown,
                           whileAlive(*this, &LeaderBoardManager::OnLeaderboardGet),
                           whileAlive(*this, &LeaderBoardManager::OnError));
  }
  // The list panel comes up whether or not the fetch succeeds.
  startRoutine(showListLater());
}

// Posts under the same statistic that Getleaderboard reads; the two must keep using one name or
// the list would show other figures.
void LeaderBoardManager::Sendleaderboard(int value) {
  backend::BackendClient* client = accounts(engine(), "the score");
  if (client == nullptr) return;
  client->updatePlayerStatistics({{backend::kLeaderboardStatistic, value}},
                                 whileAlive(*this, &LeaderBoardManager::Onleaderboardupdate),
                                 whileAlive(*this, &LeaderBoardManager::OnError));
}

engine::Routine LeaderBoardManager::showListLater() {
  co_await engine::WaitForSeconds{fetchPanelSeconds};
  // Checked after the wait, because the panel may have gone during those seconds.
  if (!DamageLeaderBoard) co_return;
  engine::Transform& panels = DamageLeaderBoard->transform();
  if (engine::Transform* fetching = panels.child(0)) fetching->sceneObject().setActive(false);
  if (engine::Transform* list = panels.child(1)) list->sceneObject().setActive(true);
}

void LeaderBoardManager::OnLeaderboardGet(const backend::LeaderboardResult& result) {
  for (const backend::LeaderboardEntry& entry : result.entries) addRow(entry);
}

void LeaderBoardManager::addRow(const backend::LeaderboardEntry& entry) {
  if (!rowTemplate || !rowParent) {
    engine().log().warning("LeaderBoardManager: no row template or row parent, the entry is not listed");
    return;
  }
  engine::SceneObject& row = engine().instantiate(*rowTemplate, &rowParent->transform());
  engine().log().info(std::to_string(entry.position) + entry.displayName + std::to_string(entry.value));
  const std::vector<engine::ui::Text*> texts = row.getComponentsInChildren<engine::ui::Text>(true);
  // The order must match the order of the texts in the row template: position 3, player "A1" and
  // value 250 fill the first three texts with "3", "A1" and "250".
  const std::vector<std::string> values{std::to_string(entry.position), entry.playerId, std::to_string(entry.value)};
  if (texts.size() < values.size()) {
    engine().log().warning("LeaderBoardManager: the row template has fewer than three texts");
  }
  // Stops at the shorter list. With two texts the row still shows position and player id and drops
  // the value; texts beyond the third keep what the template holds.
  for (std::size_t i = 0; i < values.size() && i < texts.size(); ++i) texts[i]->setText(values[i]);
}

void LeaderBoardManager::Onleaderboardupdate(const backend::Done&) {
  engine().log().info("Sucessfull LeaderBoard Sent");
}

// Serves both the fetch and the post; neither is tried again.
void LeaderBoardManager::OnError(const backend::BackendError& error) { engine().log().error(backend::errorReport(error)); }

void LeaderBoardManager::LoadMainMenuOk() { LoadMainMenu(); }

void LeaderBoardManager::LoadMainMenu() {
  engine().scenes().loadScene(foundation::scenes::MainManu);
  if (OnlineConnection* connection = OnlineConnection::current()) connection->disconnect();
  // This flag and the lap counter are static, so they outlive the scene and would carry over into
  // the next race if not cleared here.
  SwitchController::isAIControlEnabled = false;
  LapController::LapCounter = 0;
}

// Loads the same scene as LoadMainMenu but leaves the connection, the self-driving flag and the
// lap count as they are.
void LeaderBoardManager::backButton() { engine().scenes().loadScene(foundation::scenes::MainManu); }

void LeaderBoardManager::info() { playClick(); }

void LeaderBoardManager::setting() { playClick(); }

void LeaderBoardManager::playClick() {
  if (source) source->play();
}

}  // namespace race
