#pragma once
// A track card's map: the track's centre line from its data, fitted into the card and drawn as a
// road with its start line, over a plate in its city's colour. A card with no race scene behind
// it shows its city's plate with a padlock.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/pictures/CityPictures.h"
#include "platform/engine/media/Texture.h"

namespace content::pictures {

// Every map picture is this square, with the line kept this far from its edges (pixels).
inline constexpr int mapSide = 256;
inline constexpr float mapMargin = 30.0f;

// The centre line fitted into a square of `side` pixels less `margin`, y down, the shape's
// aspect kept and centred.
std::vector<glm::vec2> fitToSquare(const std::vector<glm::vec2>& points, float side, float margin);

engine::TexturePtr drawTrackMap(const CityLook& city, const std::filesystem::path& trackFile, const std::string& name);
// The race's minimap: the road on a dark see-through plate, fitted as the cards are.
engine::TexturePtr drawMiniMap(const std::vector<glm::vec3>& centreLine, const std::string& name);
engine::TexturePtr drawLockedTrack(const CityLook& city, const std::string& name);

}  // namespace content::pictures
