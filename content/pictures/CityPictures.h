#pragma once
// Each city's own picture for its card (the harbour, the boulevard at sunset, the dunes, the
// skyline at night), its glow, its name plate and its name, and the menus' backdrop.
#include <string>
#include <vector>

#include "platform/engine/media/Color.h"
#include "platform/engine/media/Texture.h"

namespace content::pictures {

// The cities in the order of their cards, by the word their pictures are named with.
struct CityLook {
  std::string word;  // "baltimore" ...
  std::string title;
  engine::Color tint;
};
const std::vector<CityLook>& cityLooks();

engine::TexturePtr drawCityPicture(const CityLook& city);
engine::TexturePtr drawCityGlow(const CityLook& city);
engine::TexturePtr drawCityNamePlate(const CityLook& city);
engine::TexturePtr drawCityName(const CityLook& city);
engine::TexturePtr drawMenuBackdrop();

}  // namespace content::pictures
