#pragma once
// Scenery of a city track as data: single props and rows of props along a stretch of road. Each
// prop is a kind from a fixed catalogue, drawn by the kit's looks (CityPropShapes.h), with a size
// (width across its front, height, depth) and a turn about the vertical. Nothing here collides.
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace kit {

enum class PropKind {
  Warehouse,  // brick shed with a pitched roof
  Crane,      // harbour gantry crane
  Pier,       // timber deck on piles
  Containers, // a stack of shipping containers
  Water,      // flat water, to the size given
  Palm,
  Stucco,     // low flat-roofed house
  Dune,
  Rock,
  Cactus,
  Tower,      // glass high-rise
  Building,   // mid-rise block with rows of windows
  Street,     // flat asphalt with a centre line, for the streets between the blocks
  Plaza,      // flat paving
  Lamp,       // street lamp
};

struct PropKindInfo {
  PropKind kind;
  const char* name;
  glm::vec3 size;   // when the data gives none
  bool flat;        // lies on the ground
  bool blocksRows;  // props of rows do not stand on it
};

const std::vector<PropKindInfo>& propKinds();
const PropKindInfo& propKindInfo(PropKind kind);
std::optional<PropKind> propKindNamed(std::string_view name);

// One prop, placed at a point of the ground (x, z) and turned `rotation` degrees, or along the
// road (`at`, `lateral`) with its front to the road and turned `rotation` degrees more.
struct Prop {
  PropKind kind = PropKind::Building;
  std::optional<glm::vec3> position;
  float at = 0.0f;
  float lateral = 0.0f;
  std::optional<glm::vec3> size;
  float rotation = 0.0f;
};

enum class RoadSides { Left, Right, Both };

// Props every `spacing` metres over `length` metres from `at`, their near side `offset` metres
// from the centre line, their fronts to the road. Each stands with probability `chance`, up to
// `jitter` metres farther out, its size drawn between `size` and `sizeTo`. A prop that would stand
// on the circuit or on another is left out.
struct PropRow {
  PropKind kind = PropKind::Building;
  float at = 0.0f;
  float length = 0.0f;
  float spacing = 20.0f;
  float offset = 12.0f;
  RoadSides sides = RoadSides::Both;
  std::optional<glm::vec3> size;
  std::optional<glm::vec3> sizeTo;
  float chance = 1.0f;
  float jitter = 0.0f;
};

struct CityScenery {
  std::vector<Prop> props;
  std::vector<PropRow> rows;
};

}  // namespace kit
