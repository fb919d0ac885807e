#pragma once
// On every track card: its position in its list and what a click on it chooses. A city card picks
// the city; a track card picks the track within the city ("Count"). A copied card's buttons carry
// no listeners, so the card binds its own button and its picture's button to OnNumber when made.
#include "platform/engine/Behaviour.h"

namespace menus {

class TrackTemplate final : public engine::Behaviour {
 public:
  int Index = 0;               // the card's position
  int Count = 0;               // the track a city card stores (from the template)
  bool CityTrackBool = false;  // true on city cards

  void awake() override;

  // The card's click.
  void OnNumber();
  void OnCount(int index);
};

}  // namespace menus
