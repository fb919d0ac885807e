/*
 * Sets up the arcade by running its part builders once each, in a fixed order. It keeps no state
 * and passes each builder just what it needs; the track data supplies only the road width.
 */
#include "content/city-race/arcade/ArcadePlacement.h"

#include "content/city-race/arcade/ArcadeParts.h"
#include "platform/kit/TrackData.h"

namespace cityrace {

void placeArcade(engine::Engine& engine, const kit::BuiltTrack& built, const kit::TrackData& track, const RaceHud& hud) {
  using namespace arcadeparts;
  fitPowerReel(hud);
  placePrizeBoxes(engine, built, hud);
  placeCoinLines(engine, built);
  placeWallet(hud);
  fitLightningStrike();
  placeTraffic(engine, built);
  placeSelfDrivingCar(engine, built);
  placeRoadsideAnimations(engine, built, track.roadWidth);
  placeCurveZones(engine, built);
  placePushZone(engine, built);
}

}  // namespace cityrace
