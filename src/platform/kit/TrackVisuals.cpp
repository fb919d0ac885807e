#include "platform/kit/TrackVisuals.h"

#include <algorithm>
#include <optional>
#include <string>

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/CityDressing.h"
#include "platform/kit/CityLooks.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/MeshBatch.h"
#include "platform/kit/MeshFaces.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/kit/TrackLooks.h"
#include "platform/kit/TrackPlaceLayout.h"
#include "platform/kit/TrackScenery.h"

namespace kit {
namespace {

// The drawn ground lies under the one the wheels meet, and reaches to the horizon, so the road
// always shows over it and no edge of the world is seen.
constexpr float kGroundDrawnAt = -0.04f;
constexpr float kGroundDrawnReach = 1300.0f;  // metres beyond the collision ground
constexpr float kRunoffDrawnAt = -0.015f;
constexpr float kPavementDrawnAt = -0.015f;
constexpr float kPavementWidth = 3.0f;  // city tracks: beyond the barriers, where the walkers go
constexpr float kPaintHeight = 0.012f;  // lines painted on the road stand this far above it
constexpr float kEdgeLineInset = 0.35f;
constexpr float kEdgeLineWidth = 0.25f;

struct Stripes {
  int segments;  // path segments per stripe
  bool farFaces;  // the faces away from the road (not a kerb's)
  const char* names[2];
  engine::Color colours[2];
};

const Stripes kKerbStripes{2, false, {"Kerb stripes red", "Kerb stripes white"}, {trackLooks::kerbRed, trackLooks::kerbWhite}};
Stripes wallPanels(const CityLook& look) { return {8, true, {"Wall panels light", "Wall panels band"}, {look.wall, look.wallBand}}; }

// The strip from `from` to `to` metres off the centre line, all round but over a bridge's span.
void addStrip(MeshBatch& batch, const TrackPath& path, float from, float to, float height,
              const std::optional<BridgeSpan>& span) {
  for (const auto& [first, count] : runsOffSpan(0, path.segmentCount(), span)) {
    batch.addFlat(stripMesh(path, from, to, height, drawnPathPoints(path, from, to, first, count)));
  }
}

// Both sides of the road: the strip and its mirror.
void addBothSides(MeshBatch& batch, const TrackPath& path, float from, float to, float height,
                  const std::optional<BridgeSpan>& span) {
  addStrip(batch, path, from, to, height, span);
  addStrip(batch, path, -to, -from, height, span);
}

// The collision ground's quad spread out to the horizon and lowered under it.
void drawGround(engine::SceneObject& ground, const physics::CollisionMesh& collided, engine::Color colour) {
  if (collided.vertices.empty()) return;
  glm::vec3 centre(0.0f);
  for (const glm::vec3& v : collided.vertices) centre += v / static_cast<float>(collided.vertices.size());
  physics::CollisionMesh drawn = collided;
  for (glm::vec3& v : drawn.vertices) {
    v += glm::sign(v - centre) * kGroundDrawnReach;
    v.y = kGroundDrawnAt;
  }
  MeshBatch batch;
  batch.addFlat(drawn);
  showMesh(ground, batch.build("Ground"), plainMaterial("Ground", colour, 0.0f));
}

// Bands on both sides of the road from `inner` to `outer` metres off the centre line, `height`
// tall, in stripes of two alternating colours.
void drawStripedBands(engine::Engine& engine, engine::Transform& holder, const TrackPath& path, float inner, float outer,
                      float height, const Stripes& stripes, const std::optional<BridgeSpan>& span) {
  MeshBatch batches[2];
  const int n = path.segmentCount();
  for (int start = 0, stripe = 0; start < n; start += stripes.segments, ++stripe) {
    MeshBatch& batch = batches[stripe % 2];
    for (const auto& [first, count] : runsOffSpan(start, std::min(stripes.segments, n - start), span)) {
      batch.addFlat(bandMesh(path, -outer, -inner, height, drawnPathPoints(path, -outer, -inner, first, count), stripes.farFaces));
      batch.addFlat(bandMesh(path, inner, outer, height, drawnPathPoints(path, inner, outer, first, count), stripes.farFaces));
    }
  }
  for (int i = 0; i < 2; ++i) {
    meshChild(engine, holder, stripes.names[i], batches[i].build(stripes.names[i]),
              plainMaterial(stripes.names[i], stripes.colours[i], 0.3f));
  }
}

// A flat painted box of the given size whose bottom lies on the holder's ground, at (x, z): its
// top only, the sides are thinner than a pixel.
void addPaint(MeshBatch& batch, const glm::mat4& frame, glm::vec2 size, float x, float z) {
  const engine::MeshPtr& unit = unitBox(BoxFaces::Top);
  const glm::mat4 placement = glm::scale(glm::translate(frame, {x, kPaintHeight * 0.5f, z}), {size.x, kPaintHeight, size.y});
  batch.add(*unit, placement);
}

// Two rows of squares across the road at the line, in the line's own space (z along the road).
void drawStartLine(engine::Engine& engine, engine::Transform& line, float roadWidth) {
  constexpr float square = 1.0f;
  MeshBatch squares[2];
  const int across = std::max(1, static_cast<int>(roadWidth / square));
  const float left = -0.5f * static_cast<float>(across) * square;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < across; ++i) {
      const float x = left + (static_cast<float>(i) + 0.5f) * square;
      const float z = (static_cast<float>(row) - 0.5f) * square;
      addPaint(squares[(i + row) % 2], glm::mat4(1.0f), {square, square}, x, z);
    }
  }
  meshChild(engine, line, "Line light", squares[0].build("Line light"), plainMaterial("Line light", trackLooks::roadLine));
  meshChild(engine, line, "Line dark", squares[1].build("Line dark"), plainMaterial("Line dark", trackLooks::lineDark));
}

// A bracket in front of each slot's car: a bar across and a short line back on either side.
void drawGridMarks(engine::Engine& engine, engine::Transform& grid, const std::vector<engine::Transform*>& slots) {
  constexpr float front = 2.6f, width = 2.4f, line = 0.22f, sideLength = 1.4f;
  MeshBatch marks;
  const glm::mat4 toGrid = grid.worldToLocalMatrix();
  for (const engine::Transform* slot : slots) {
    const glm::mat4 frame = toGrid * slot->localToWorldMatrix();
    addPaint(marks, frame, {width, line}, 0.0f, front);
    for (const float side : {-0.5f, 0.5f}) addPaint(marks, frame, {line, sideLength}, side * width, front - 0.5f * sideLength);
  }
  if (!marks.empty()) meshChild(engine, grid, "Grid marks", marks.build("Grid marks"), plainMaterial("Grid marks", trackLooks::roadLine));
}

}  // namespace

void dressTrack(engine::Engine& engine, const BuiltTrack& built, const TrackData& data) {
  if (built.root == nullptr || built.track == nullptr) return;
  engine::Transform& root = built.root->transform();
  const TrackPath& path = built.track->path();
  const TrackEdges& edges = data.edges;
  const float half = data.roadWidth * 0.5f;
  const bool kerbs = edges.kind == EdgeKind::Kerbs;
  const float wallFrom = data.wallOffset();
  const CityLook& look = cityLook(built.style);
  const std::optional<BridgeSpan> span = bridgeSpanOf(data, path);

  // One drawn surface for the whole road, a quad a straight, rather than the collision pieces
  // with every path point: fewer draw calls and far fewer vertices.
  if (engine::Transform* road = root.find("Road")) {
    MeshBatch surface;
    addStrip(surface, path, -half, half, 0.0f, span);
    meshChild(engine, *road, "Road surface", surface.build("Road surface"), plainMaterial("Road", look.road, 0.15f));
  }
  if (engine::Transform* walls = root.find("Walls")) {
    drawStripedBands(engine, *walls, path, wallFrom, data.barrierOffset(), edges.height, wallPanels(look), span);
  }
  if (engine::Transform* ground = root.find("Ground"); ground != nullptr && built.ground) {
    drawGround(ground->sceneObject(), *built.ground, look.ground);
  }

  MeshBatch lines;
  addBothSides(lines, path, half - kEdgeLineInset - kEdgeLineWidth, half - kEdgeLineInset, kPaintHeight, span);
  meshChild(engine, root, "Edge lines", lines.build("Edge lines"), plainMaterial("Edge lines", trackLooks::roadLine));
  if (engine::Transform* kerbHolder = root.find("Kerbs"); kerbs && kerbHolder != nullptr) {
    drawStripedBands(engine, *kerbHolder, path, half, half + edges.kerbWidth, edges.kerbHeight, kKerbStripes, span);
    MeshBatch gravel;
    addBothSides(gravel, path, half + edges.kerbWidth, wallFrom, kRunoffDrawnAt, span);
    meshChild(engine, root, "Runoff", gravel.build("Runoff"), plainMaterial("Gravel", trackLooks::runoff, 0.0f));
  }
  if (look.pavements) {
    MeshBatch pavements;
    addBothSides(pavements, path, data.barrierOffset(), data.barrierOffset() + kPavementWidth, kPavementDrawnAt, span);
    meshChild(engine, root, "Pavements", pavements.build("Pavements"), plainMaterial("Pavement", look.pavement, 0.1f));
  }
  if (engine::Transform* line = root.find("StartFinish")) drawStartLine(engine, *line, data.roadWidth);
  if (engine::Transform* grid = root.find("Grid")) drawGridMarks(engine, *grid, built.gridSlots);
  if (built.style == CityStyle::None) {
    addScenery(engine, root, path, data.name, data.barrierOffset());
  } else {
    dressCity(engine, built, data, look);
  }
}

}  // namespace kit
