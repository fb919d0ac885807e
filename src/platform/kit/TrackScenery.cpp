/*
 * Fills the roadside in a fixed order, stand, then houses, then trees, so the larger things get
 * first pick of the ground. All three share one Placement, which remembers what is taken: each
 * placing function gets a frame beside the road, tests its ground, claims it and adds scaled unit
 * meshes to batches sorted by colour. At the end addScenery turns each batch that holds something
 * into one child object. Houses and trees draw from the same Scatter, so the number and order of
 * its calls decide the layout.
 */
#include "platform/kit/TrackScenery.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/MeshBatch.h"
#include "platform/kit/Scatter.h"
#include "platform/kit/TrackPath.h"

namespace kit {
namespace {

constexpr float kTreeStep = 9.0f;  // metres along the road between places a tree may stand
constexpr float kTreeChance = 0.6f;
constexpr float kHouseStep = 38.0f;
constexpr float kHouseChance = 0.75f;
constexpr float kStandLength = 48.0f;
constexpr int kStandSteps = 4;
constexpr float kStandStepDepth = 2.2f;
constexpr float kStandStepRise = 1.0f;
constexpr float kStandGap = 2.0f;  // from the barrier's outer face

// Ground taken by what is already placed, so that nothing stands inside anything else.
struct Footprint {
  // Kept at y = 0, as take() flattens it, so that distances are measured on the ground plane.
  glm::vec3 centre;
  float radius;
};

class Placement {
 public:
  Placement(const TrackPath& path, float clearance) : path_(path), clearance_(clearance) {}

  bool isFree(glm::vec3 centre, float radius) const {
    const glm::vec3 flat{centre.x, 0.0f, centre.z};
    // The point is projected on the whole path, not on the stretch it was placed from, so ground
    // is also refused where the road loops back near it.
    if (glm::distance(flat, path_.project(flat).point) < clearance_ + radius) return false;
    for (const Footprint& taken : taken_) {
      // Circles that just touch are allowed: radii of 2 and 3 clash only when the centres are less
      // than 5 m apart.
      if (glm::distance(flat, taken.centre) < radius + taken.radius) return false;
    }
    return true;
  }
  void take(glm::vec3 centre, float radius) { taken_.push_back({{centre.x, 0.0f, centre.z}, radius}); }

  // A frame beside the road at a distance along it: x points away from the road on the chosen
  // side, y up, origin `offset` metres beyond the clearance.
  glm::mat4 beside(float distance, float side, float offset) const {
    const glm::vec3 out = path_.rightAt(distance) * side;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const glm::vec3 origin = path_.pointAt(distance) + out * (clearance_ + offset);
    // The columns are x, y, z and origin. Since z is the cross product of the other two, it flips
    // together with x when the side changes, and the frame stays a rotation rather than a mirror
    // image that would turn faces inside out.
    return {glm::vec4(out, 0.0f), glm::vec4(up, 0.0f), glm::vec4(glm::cross(out, up), 0.0f), glm::vec4(origin, 1.0f)};
  }

  const TrackPath& path() const { return path_; }

 private:
  const TrackPath& path_;
  float clearance_;
  std::vector<Footprint> taken_;
};

glm::vec3 originOf(const glm::mat4& frame) { return glm::vec3(frame[3]); }

// The scale is applied before the translation, so `centre` is in the frame's metres and is not
// stretched by `size`. One unit box, made on the first call, serves every box here.
void addBox(MeshBatch& batch, const glm::mat4& frame, glm::vec3 centre, glm::vec3 size) {
  static const engine::MeshPtr unit = engine::meshes::box();
  batch.add(*unit, glm::scale(glm::translate(frame, centre), size));
}

struct StandBatches {
  MeshBatch steps[2];
  MeshBatch roof;
};

// Rows of seats rising away from the road beside the start/finish line, under a roof on posts.
void placeStand(Placement& placement, StandBatches& stand) {
  const float depth = kStandSteps * kStandStepDepth;
  // The right side is tried first. The return after building leaves at most one stand, and a track
  // with neither side free gets none.
  for (const float side : {1.0f, -1.0f}) {
    const glm::mat4 frame = placement.beside(0.0f, side, kStandGap);
    // The stand is straight: test its own ground, in case the road bends away under it.
    bool free = true;
    // Samples every 4 m from -24 to 24 along the stand, at its front (0) and back (8.8 m) edges.
    // The radius is 0 because the points themselves mark the outline.
    for (float along = -0.5f * kStandLength; along <= 0.5f * kStandLength && free; along += 4.0f) {
      for (const float across : {0.0f, depth}) free = free && placement.isFree(glm::vec3(frame * glm::vec4(across, 0.0f, along, 1.0f)), 0.0f);
    }
    if (!free) continue;
    for (int step = 0; step < kStandSteps; ++step) {
      const float height = kStandStepRise * static_cast<float>(step + 1);
      // Each step is a solid block standing on the ground, hence the centre at half its height:
      // the first is 1 m tall and centred 1.1 m out, the last 4 m tall and 7.7 m out. Odd and even
      // steps go to different batches to get different colours.
      addBox(stand.steps[step % 2], frame, {kStandStepDepth * (static_cast<float>(step) + 0.5f), 0.5f * height, 0.0f},
             {kStandStepDepth, height, kStandLength});
    }
    const float roofHeight = kStandStepRise * kStandSteps + 3.0f;
    addBox(stand.roof, frame, {0.5f * depth, roofHeight, 0.0f}, {depth + 1.0f, 0.3f, kStandLength + 2.0f});
    for (const float along : {-0.5f, 0.0f, 0.5f}) {
      addBox(stand.roof, frame, {depth + 0.2f, 0.5f * roofHeight, along * kStandLength}, {0.3f, roofHeight, 0.3f});
    }
    // A row of circles stands in for the long rectangle: radius 5.4 m, 6 m apart. Halfway between
    // two centres they still reach sqrt(5.4² - 3²) = 4.49 m to each side, just over the 4.4 m half
    // depth, so a wider spacing would leave gaps.
    for (float along = -0.5f * kStandLength; along <= 0.5f * kStandLength; along += 6.0f) {
      placement.take(glm::vec3(frame * glm::vec4(0.5f * depth, 0.0f, along, 1.0f)), 0.5f * depth + 1.0f);
    }
    return;
  }
}

struct HouseBatches {
  std::array<MeshBatch, 3> walls;
  MeshBatch roofs;
};

void placeHouses(Placement& placement, Scatter& scatter, HouseBatches& houses) {
  for (float along = 0.0f; along < placement.path().length(); along += kHouseStep) {
    // All values are drawn before the slot can be turned down, so a rejected house uses up the
    // same calls as a built one and does not shift the looks of those after it.
    const float side = scatter.next() < 0.5f ? -1.0f : 1.0f;
    const bool wanted = scatter.next() < kHouseChance;
    // Braces make the three calls run from left to right; as function arguments their order would
    // be open and sizes could differ between compilers.
    const glm::vec3 size{scatter.between(7.0f, 13.0f), scatter.between(4.0f, 8.0f), scatter.between(7.0f, 11.0f)};
    const float offset = scatter.between(18.0f, 45.0f);
    // The remainder keeps the index in range even for a draw of exactly 1: 3 % 3 gives 0.
    const auto colour = static_cast<std::size_t>(scatter.next() * 3.0f) % houses.walls.size();
    const glm::mat4 frame = placement.beside(along, side, offset + 0.5f * size.x);
    // The circle must hold the corners: a 10 m square has a half diagonal of 7.07 m, and this
    // gives 7.5 m.
    const float radius = 0.75f * std::max(size.x, size.z);
    if (!wanted || !placement.isFree(originOf(frame), radius)) continue;
    placement.take(originOf(frame), radius);
    addBox(houses.walls[colour], frame, {0.0f, 0.5f * size.y, 0.0f}, size);
    addBox(houses.roofs, frame, {0.0f, size.y + 0.25f, 0.0f}, {size.x + 0.8f, 0.5f, size.z + 0.8f});
  }
}

struct TreeBatches {
  MeshBatch trunks;
  std::array<MeshBatch, 2> crowns;
};

void placeTrees(Placement& placement, Scatter& scatter, TreeBatches& trees) {
  static const engine::MeshPtr trunk = engine::meshes::cylinder(0.22f, 1.0f, 8);
  static const engine::MeshPtr crown = engine::meshes::sphere(1.0f, 10, 7);
  for (float along = 0.0f; along < placement.path().length(); along += kTreeStep) {
    for (const float side : {-1.0f, 1.0f}) {
      const bool wanted = scatter.next() < kTreeChance;
      const float offset = scatter.between(3.0f, 26.0f);
      const float radius = scatter.between(1.5f, 2.6f);
      const float height = scatter.between(2.0f, 3.5f);
      const std::size_t shade = scatter.next() < 0.5f ? 0 : 1;
      // The shift of up to 3 m breaks up the even 9 m rhythm. It can give a distance below 0 or
      // past the path's length, which the path has to accept.
      const glm::mat4 frame = placement.beside(along + scatter.between(-3.0f, 3.0f), side, offset + radius);
      if (!wanted || !placement.isFree(originOf(frame), radius)) continue;
      placement.take(originOf(frame), radius);
      trees.trunks.add(*trunk, glm::scale(glm::translate(frame, {0.0f, 0.5f * height, 0.0f}), {1.0f, height, 1.0f}));
      // The crown's centre is 0.7 radii above the trunk's top and its half height is 1.1 radii, so
      // it hides the top 0.4 radii of the trunk.
      trees.crowns[shade].add(*crown, glm::scale(glm::translate(frame, {0.0f, height + 0.7f * radius, 0.0f}),
                                                 {radius, 1.1f * radius, radius}));
    }
  }
}

void show(engine::Engine& engine, engine::Transform& parent, const std::string& name, const MeshBatch& batch,
          engine::Color color) {
  if (!batch.empty()) meshChild(engine, parent, name, batch.build(name), plainMaterial(name, color, 0.1f));
}

}  // namespace

void addScenery(engine::Engine& engine, engine::Transform& parent, const TrackPath& path, const std::string& trackName,
                float clearance) {
  Placement placement(path, clearance);
  Scatter scatter(trackName);
  StandBatches stand;
  HouseBatches houses;
  TreeBatches trees;
  placeStand(placement, stand);
  placeHouses(placement, scatter, houses);
  placeTrees(placement, scatter, trees);

  engine::Transform& scenery = engine.createObject("Scenery", &parent).transform();
  show(engine, scenery, "Grandstand seats", stand.steps[0], {0.20f, 0.38f, 0.75f, 1.0f});
  show(engine, scenery, "Grandstand steps", stand.steps[1], {0.82f, 0.82f, 0.80f, 1.0f});
  show(engine, scenery, "Grandstand roof", stand.roof, {0.55f, 0.57f, 0.60f, 1.0f});
  // One colour for each entry of houses.walls; the loop below indexes both with the same i.
  const engine::Color wallColours[] = {{0.86f, 0.80f, 0.68f, 1.0f}, {0.75f, 0.55f, 0.42f, 1.0f}, {0.70f, 0.72f, 0.76f, 1.0f}};
  for (std::size_t i = 0; i < houses.walls.size(); ++i) {
    show(engine, scenery, "Houses " + std::to_string(i), houses.walls[i], wallColours[i]);
  }
  show(engine, scenery, "Roofs", houses.roofs, {0.50f, 0.20f, 0.16f, 1.0f});
  show(engine, scenery, "Tree trunks", trees.trunks, {0.36f, 0.25f, 0.14f, 1.0f});
  show(engine, scenery, "Tree crowns", trees.crowns[0], {0.16f, 0.42f, 0.16f, 1.0f});
  show(engine, scenery, "Tree crowns dark", trees.crowns[1], {0.10f, 0.32f, 0.13f, 1.0f});
}

}  // namespace kit
