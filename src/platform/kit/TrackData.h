#pragma once
// A circuit as data (assets/tracks/*.json): way points of the centre line in driving order, the
// road's width, what lines its edges, and the starting grid behind the start/finish line, which
// lies at the first way point.
//
//   { "name": "Harbour Loop", "roadWidth": 14, "pathSpacing": 2,
//     "wayPoints": [[x, z], ...],
//     "edges": { "kind": "walls", "height": 1.2, "thickness": 0.6 },
//     "grid": { "slots": 10, "firstSlotBehindLine": 8, "stagger": 6, "laneOffset": 3 } }
//
// Edges of kind "kerbs" are low kerb strips at the road's edge with a run-off area (braking
// ground) of "runoff" metres and a barrier beyond it.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/kit/TrackPath.h"

namespace kit {

enum class EdgeKind { Walls, Kerbs };

struct TrackEdges {
  EdgeKind kind = EdgeKind::Walls;
  float height = 1.2f;       // walls and the barrier behind a run-off
  float thickness = 0.6f;
  float kerbWidth = 1.2f;    // kerbs only
  float kerbHeight = 0.08f;  // kerbs only
  float runoff = 10.0f;      // kerbs only: metres of braking ground before the barrier
};

struct TrackGrid {
  int slots = 10;
  float firstSlotBehindLine = 8.0f;  // metres from the line to slot 0
  float stagger = 6.0f;              // metres between consecutive slots along the road
  float laneOffset = 3.0f;           // slots alternate this far left and right of the centre
};

struct TrackData {
  std::string name;
  float roadWidth = 14.0f;
  float pathSpacing = 2.0f;
  std::vector<glm::vec3> wayPoints;
  TrackEdges edges;
  TrackGrid grid;

  // The smooth centre line through the way points.
  TrackPath path() const;
};

// Throws DataError naming the file and the entry.
TrackData parseTrack(const std::string& text, const std::string& source);
TrackData loadTrack(const std::filesystem::path& file);

// Placement of a grid slot: on the road behind the line, facing the driving direction.
struct GridSlot {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
};
std::vector<GridSlot> gridSlots(const TrackData& track, const TrackPath& path);

}  // namespace kit
