#pragma once
// A track card's map: the track's centre line from its data, fitted into the card and drawn as a
// road with its start line, over a plate in its city's colour. A card with no race scene behind
// it shows its city's plate with a padlock.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "content/pictures/CityPictures.h"
#include "platform/engine/media/Texture.h"

namespace content::pictures {

// The centre line fitted into a square of `side` pixels less `margin`, y down, the shape's
// aspect kept and centred.
std::vector<glm::vec2> fitToSquare(const std::vector<glm::vec2>& points, float side, float margin);

engine::TexturePtr drawTrackMap(const CityLook& city, const std::filesystem::path& trackFile, const std::string& name);
engine::TexturePtr drawLockedTrack(const CityLook& city, const std::string& name);

}  // namespace content::pictures
