#pragma once
// A circuit as data (assets/tracks/*.json, assets/city-tracks/*.json): way points of the centre
// line in driving order, the road's width, what lines its edges, and the starting grid behind the
// start/finish line, which lies at the first way point.
//
//   { "name": "Harbour Loop", "roadWidth": 14, "pathSpacing": 2,
//     "wayPoints": [[x, z], ...],
//     "edges": { "kind": "walls", "height": 1.2, "thickness": 0.6 },
//     "grid": { "slots": 10, "firstSlotBehindLine": 8, "stagger": 6, "laneOffset": 3 } }
//
// Edges of kind "kerbs" are low kerb strips at the road's edge with a run-off area (braking
// ground) of "runoff" metres and a barrier beyond it.
//
// Optional sections for the game's city tracks (all distances in metres along the centre line
// from the line in driving order, all lateral offsets in metres to the right of it; TrackPlaces.h
// and CityProps.h hold the records):
//
//   "city": "Baltimore" | "LosAngeles" | "Desert" | "NewYork"   (the look; none: the kit's own)
//   "checkpoint": 520                               (the half-lap checkpoint; none: half the lap)
//   "blockers": { "before": 15, "after": 10 }       (the two blockers' distances from the line)
//   "prizeBoxes": [{ "at": 150, "across": [-4, 0, 4] }, ...]
//   "coinLines": [{ "at": 60, "length": 40, "spacing": 5, "lateral": -3, "endLateral": 3 }, ...]
//   "trafficLoops": [{ "lateral": 3.5, "spacing": 20 },                       (on the circuit)
//                    { "street": { "wayPoints": [[x, z], ...], "width": 9 }, "spacing": 15 }]
//   "pedestrianPaths": [{ "points": [[x, z], ...] },                           (on the ground)
//                       { "at": 100, "length": 80, "lateral": 14, "spacing": 10 }]  (a pavement)
//   "bridge": { "at": 300, "length": 36, "channelReach": 120 }
//   "scenery": { "props": [{ "kind": "crane", "position": [x, z], "size": [w, h, d], "rotation": 30 },
//                          { "kind": "palm", "at": 200, "lateral": -12 }],
//                "rows": [{ "kind": "warehouse", "at": 0, "length": 400, "spacing": 30,
//                           "offset": 16, "sides": "both", "size": [20, 9, 14], "sizeTo": [28, 14, 18],
//                           "chance": 0.8, "jitter": 4 }] }
//   "intro": [{ "at": 0, "lateral": -30, "height": 35, "lookAt": 60 }, ...]
//
// A side street is a closed road of its own; it must keep clear of the circuit. Prize boxes and
// coins stand on the road, traffic on the circuit keeps a car's width off the walls, walkers'
// points stand off the road, the checkpoint lies between the blockers, a bridge lies clear of the
// line and the grid, and its channel crosses the circuit there only. A single prop must stand clear
// of the circuit; a row leaves out what would not (PropLayout.h). A city track has at least four
// grid slots and a lap of 600 to 2600 m. The centre line must not run into itself on any track.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/kit/CityProps.h"
#include "platform/kit/CityStyle.h"
#include "platform/kit/TrackPath.h"
#include "platform/kit/TrackPlaces.h"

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
  CityStyle city = CityStyle::None;
  TrackPlaces places;
  CityScenery scenery;

  // The smooth centre line through the way points.
  TrackPath path() const;
  // From the centre line to the walls' inner face (beyond the kerbs and run-off on kerbs tracks),
  // and to their outer face.
  float wallOffset() const noexcept;
  float barrierOffset() const noexcept { return wallOffset() + edges.thickness; }
  // From the line back to the far end of the grid.
  float gridLength() const noexcept;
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
