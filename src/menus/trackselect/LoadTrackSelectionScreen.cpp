/*
 * Shows the player's name and score, stores the chosen mode and opens the garage through the
 * loading routine. The mode is written before loading starts, so it is already in the preferences
 * when the track screen later decides how to start a race.
 */
#include "menus/trackselect/LoadTrackSelectionScreen.h"

#include "LoginFramwork/SignInController.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"

namespace menus {

void LoadTrackSelectionScreen::start() {
  if (message) message->setText(Orvane::Script::LoginFramwork::Login::SignInController::playerName);
  if (Score) Score->setText(std::to_string(engine().preferences().getInt(foundation::keys::Score)));
}

void LoadTrackSelectionScreen::SinglePlayer() {
  // TrackMenuManager compares this stored text with keys::singlePlayerMode, so mode must hold that
  // same value; any other text makes it start the race as multiplayer.
  engine().preferences().setString(foundation::keys::Singleplayer, mode);
  OnTrackLoad();
}

void LoadTrackSelectionScreen::Multiplayer() {
  engine().preferences().setString(foundation::keys::Singleplayer, foundation::keys::multiplayerMode);
  OnTrackLoad();
}

void LoadTrackSelectionScreen::OnTrackLoad() {
  // This object is passed as the routine's overlay as well as being the behaviour that runs the
  // routine.
  startRoutine(foundation::LoadingRoutine(engine(), *this, foundation::scenes::Garage, foundation::PercentForm::Whole));
}

void LoadTrackSelectionScreen::OnLoadScene(const std::string& SceneName) {
  engine().scenes().loadScene(SceneName);
  if (SceneName == foundation::scenes::vehicleSelection) OnTrackLoad();
}

void LoadTrackSelectionScreen::OnLoadScreen(engine::SceneObject& ScreenName) { ScreenName.setActive(true); }

void LoadTrackSelectionScreen::OnDeactiveScreen(engine::SceneObject& ScreenName) { ScreenName.setActive(false); }

}  // namespace menus
