#include "platform/kit/CityLooks.h"

#include "platform/kit/TrackLooks.h"

namespace kit {

const CityLook& cityLook(CityStyle style) {
  static const engine::Color water{0.16f, 0.34f, 0.48f, 1.0f};
  static const CityLook kit{trackLooks::grass, trackLooks::road, trackLooks::wall, trackLooks::wallBand,
                            trackLooks::wall, false, water};
  // Harbour: cobbled quays, brick-red and concrete barriers.
  static const CityLook baltimore{{0.42f, 0.40f, 0.37f, 1.0f}, {0.27f, 0.27f, 0.29f, 1.0f}, {0.78f, 0.77f, 0.73f, 1.0f},
                                  {0.62f, 0.24f, 0.18f, 1.0f}, {0.60f, 0.58f, 0.54f, 1.0f}, true, water};
  // Boulevards: pale concrete, white and sunny yellow barriers.
  static const CityLook losAngeles{{0.66f, 0.62f, 0.52f, 1.0f}, {0.33f, 0.33f, 0.35f, 1.0f}, {0.95f, 0.94f, 0.90f, 1.0f},
                                   {0.95f, 0.76f, 0.20f, 1.0f}, {0.82f, 0.78f, 0.70f, 1.0f}, true,
                                   {0.20f, 0.50f, 0.70f, 1.0f}};
  // Dunes: sand to the horizon, sandstone and orange barriers.
  static const CityLook desert{{0.86f, 0.72f, 0.48f, 1.0f}, {0.36f, 0.34f, 0.33f, 1.0f}, {0.80f, 0.66f, 0.46f, 1.0f},
                               {0.85f, 0.42f, 0.16f, 1.0f}, {0.86f, 0.72f, 0.48f, 1.0f}, false, water};
  // Grid: asphalt between the blocks, grey and yellow-painted barriers.
  static const CityLook newYork{{0.34f, 0.34f, 0.36f, 1.0f}, {0.22f, 0.22f, 0.24f, 1.0f}, {0.70f, 0.70f, 0.70f, 1.0f},
                                {0.93f, 0.78f, 0.10f, 1.0f}, {0.62f, 0.62f, 0.60f, 1.0f}, true, water};
  switch (style) {
    case CityStyle::Baltimore: return baltimore;
    case CityStyle::LosAngeles: return losAngeles;
    case CityStyle::Desert: return desert;
    case CityStyle::NewYork: return newYork;
    case CityStyle::None: break;
  }
  return kit;
}

}  // namespace kit
