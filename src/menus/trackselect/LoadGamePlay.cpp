/*
 * Runs a choice among three cards: a click plays the sound, tweens the cards to their new sizes
 * and opens Play, and cancelling shrinks them all and locks Play again. The resting size is shared
 * by the cards and measured at start, so start has to run before a card is chosen. Leaving the
 * screen goes through the scene loader.
 */
#include "menus/trackselect/LoadGamePlay.h"

#include "LoginFramwork/SignInController.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "menus/trackselect/TrackCards.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "race/ZoomInOutButton.h"

namespace menus {

void LoadGamePlay::start() {
  Instance = *this;
  engine().log().info("game++++++++++++" + sceneObject().name());
  if (Score) Score->setText(std::to_string(engine().preferences().getInt(foundation::keys::Score)));
  if (userName) userName->setText(Orvane::Script::LoginFramwork::Login::SignInController::playerName);
  anim = sceneObject().getComponent<engine::Animator>();
  source = sceneObject().getComponent<engine::AudioSource>();
  // Measured before a click can resize the card. All three cards later return to this size, so
  // cards 2 and 3 take track1's scale whatever their own was.
  if (track1) ActualScale = track1->transform().localScale();
}

// Compares each card's address with chosen. Empty card references are skipped before the
// comparison, so a null chosen matches nothing and every card present shrinks back.
void LoadGamePlay::choose(const engine::SceneObject* chosen) {
  for (const auto& card : {track1, track2, track3}) {
    if (card) trackselect::springScale(card->transform(), card.get() == chosen ? TargetScale : ActualScale);
  }
}

// The zoom component is looked up on Play's own scene object at each call; without Play or the
// component nothing happens.
void LoadGamePlay::setZoom(bool enabled) {
  auto* zoom = Play ? Play->sceneObject().getComponent<race::ZoomInOutButton>() : nullptr;
  if (zoom != nullptr) zoom->setEnabled(enabled);
}

void LoadGamePlay::click() {
  if (source) source->play();
}

void LoadGamePlay::OntrackClick() {
  click();
  choose(track1.get());
  setZoom(true);
  if (Play) Play->setInteractable(true);
}

void LoadGamePlay::OntrackClick2() {
  engine().preferences().setString(foundation::keys::Track, GamePlay1);
  click();
  choose(track2.get());
  if (Play) Play->setInteractable(true);
}

void LoadGamePlay::OntrackClick3() {
  click();
  choose(track3.get());
  if (Play) Play->setInteractable(true);
}

void LoadGamePlay::OnCancel() {
  click();
  choose(nullptr);
  if (Play) Play->setInteractable(false);
  setZoom(false);
}

void LoadGamePlay::OnGamePlay() {
  engine().scenes().loadScene(foundation::scenes::TrackScreenPlay);
  click();
}

void LoadGamePlay::OnBack() {
  engine().scenes().loadScene(foundation::scenes::vehicleSelection);
  click();
}

}  // namespace menus
