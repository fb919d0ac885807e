/*
 * Turns a click on a card into calls on the live track screen. A track card highlights itself and
 * stores its position as the track; a city card stores the city, switches the visible list and may
 * store its template's track. Both the card's own button and its picture's button end in the same
 * handler.
 */
#include "menus/trackselect/TrackTemplate.h"

#include <string>

#include "foundation/PreferenceKeys.h"
#include "platform/engine/ui/BindClick.h"
#include "menus/trackselect/CloneTrack.h"
#include "menus/trackselect/TrackCards.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"

namespace menus {

void TrackTemplate::awake() {
  const auto bind = [this](engine::SceneObject* part) {
    if (part != nullptr) bindClick(part->getComponent<engine::ui::Button>(), *this, [](TrackTemplate& card) { card.OnNumber(); });
  };
  bind(&sceneObject());
  bind(trackselect::cardPart(sceneObject(), {trackselect::picturePart}));
}

void TrackTemplate::OnNumber() {
  CloneTrack* screen = CloneTrack::Instance.get();
  if (screen == nullptr) {
    engine().log().warning("A track card was clicked with no track screen; the choice is ignored");
    return;
  }
  if (!CityTrackBool) {
    screen->SetTrackClick(Index);
    OnCount(Index);
    return;
  }
  screen->SetTrack(Index);
  // City 0 has just opened its track list, but no track is picked yet, so Play stays locked until
  // a track card is clicked.
  if (Index <= 0) {
    if (screen->Play) screen->Play->setInteractable(false);
    return;
  }
  engine().log().info(" zero >" + std::to_string(Index));
  screen->SetTrackClick(Index);
  if (Index >= 1 && Index <= 3) {
    // A city card stores the Count set on its template, not its own position, under the key that
    // track cards use.
    engine().preferences().setInt(foundation::keys::Count, Count);
    // Both highlight calls set Play, so this later one, on the city list, decides its state.
    screen->SetTrackMain(Index);
  }
}

void TrackTemplate::OnCount(int index) {
  Count = index;
  engine().preferences().setInt(foundation::keys::Count, index);
  engine().log().info("On count" + std::to_string(index));
}

}  // namespace menus
