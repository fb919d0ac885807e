#pragma once
// The colours a city track is drawn in, one set per city: what lies under the circuit, the road,
// the two alternating colours of its walls, the pavement beyond them, and water.
#include "platform/engine/media/Color.h"
#include "platform/kit/CityStyle.h"

namespace kit {

struct CityLook {
  engine::Color ground;
  engine::Color road;
  engine::Color wall;
  engine::Color wallBand;
  engine::Color pavement;
  bool pavements;  // the desert has none: sand runs up to the kerbs
  engine::Color water;
};

// The kit's own look (TrackLooks.h) for CityStyle::None.
const CityLook& cityLook(CityStyle style);

}  // namespace kit
