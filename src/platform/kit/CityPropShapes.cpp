#include "platform/kit/CityPropShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/FarLooks.h"
#include "platform/kit/MeshBatch.h"
#include "platform/kit/MeshFaces.h"
#include "platform/kit/PropLayout.h"

namespace kit {
namespace {

constexpr float kFlatTop = -0.01f;  // flat props lie between the drawn ground and the road
constexpr float kWindowStorey = 3.6f;

using engine::Color;

// A named colour; props of one colour go into one mesh.
struct Paint {
  const char* name;
  Color color;
};

const Paint kBrick{"Brick", {0.55f, 0.25f, 0.18f, 1.0f}};
const Paint kBrickDark{"Brick dark", {0.42f, 0.20f, 0.16f, 1.0f}};
const Paint kSandstone{"Sandstone", {0.76f, 0.66f, 0.52f, 1.0f}};
const Paint kRoofGrey{"Roof", {0.30f, 0.31f, 0.33f, 1.0f}};
const Paint kCraneYellow{"Crane", {0.93f, 0.68f, 0.12f, 1.0f}};
const Paint kCab{"Crane cab", {0.85f, 0.86f, 0.84f, 1.0f}};
const Paint kTimber{"Timber", {0.45f, 0.33f, 0.22f, 1.0f}};
const std::array<Paint, 4> kContainers{{{"Container red", {0.70f, 0.16f, 0.12f, 1.0f}},
                                        {"Container blue", {0.14f, 0.30f, 0.60f, 1.0f}},
                                        {"Container green", {0.18f, 0.48f, 0.30f, 1.0f}},
                                        {"Container orange", {0.88f, 0.48f, 0.14f, 1.0f}}}};
const Paint kWater{"Water", {0.16f, 0.34f, 0.48f, 1.0f}};
const Paint kPalmTrunk{"Palm trunk", {0.52f, 0.40f, 0.27f, 1.0f}};
const Paint kPalmLeaves{"Palm leaves", {0.22f, 0.52f, 0.22f, 1.0f}};
const std::array<Paint, 3> kStucco{{{"Stucco cream", {0.94f, 0.88f, 0.74f, 1.0f}},
                                    {"Stucco peach", {0.93f, 0.72f, 0.58f, 1.0f}},
                                    {"Stucco white", {0.95f, 0.95f, 0.93f, 1.0f}}}};
const Paint kTerracotta{"Terracotta", {0.72f, 0.36f, 0.22f, 1.0f}};
const Paint kDune{"Dune", {0.90f, 0.75f, 0.50f, 1.0f}};
const Paint kRock{"Rock", {0.55f, 0.42f, 0.32f, 1.0f}};
const Paint kCactus{"Cactus", {0.30f, 0.50f, 0.26f, 1.0f}};
const std::array<Paint, 2> kGlass{{{"Glass blue", {0.38f, 0.52f, 0.66f, 1.0f}}, {"Glass grey", {0.52f, 0.57f, 0.62f, 1.0f}}}};
const Paint kSteel{"Steel", {0.78f, 0.80f, 0.82f, 1.0f}};
const Paint kWindows{"Windows", {0.12f, 0.15f, 0.20f, 1.0f}};
const Paint kAsphalt{"Street", {0.27f, 0.27f, 0.29f, 1.0f}};
const Paint kStreetLine{"Street line", {0.93f, 0.93f, 0.90f, 1.0f}};
const Paint kPaving{"Paving", {0.72f, 0.70f, 0.66f, 1.0f}};
const Paint kLampPole{"Lamp pole", {0.20f, 0.21f, 0.23f, 1.0f}};
const Paint kLampLight{"Lamp light", {1.0f, 0.95f, 0.75f, 1.0f}};

// Which ends of a cylinder a prop can show: a post's foot stands on the ground, a trunk's top is
// in its crown.
enum class Ends { Both, Top, None };

const engine::MeshPtr& unitCylinder(int segments, Ends ends) {
  static std::map<std::pair<int, Ends>, engine::MeshPtr> made;
  engine::MeshPtr& mesh = made[{segments, ends}];
  if (!mesh) {
    const engine::MeshPtr whole = engine::meshes::cylinder(1.0f, 1.0f, segments);
    switch (ends) {
      case Ends::Both: mesh = whole; break;
      case Ends::Top: mesh = withoutFaces(*whole, frontsAlongAnyOf({{0.0f, -1.0f, 0.0f}})); break;
      case Ends::None: mesh = withoutFaces(*whole, frontsAlongAnyOf({{0.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}})); break;
    }
  }
  return mesh;
}

class Painter {
 public:
  // A box of the given size whose centre is at `centre` in the frame.
  void box(const Paint& paint, const glm::mat4& frame, glm::vec3 centre, glm::vec3 size, BoxFaces faces = BoxFaces::All) {
    batch(paint).add(*unitBox(faces), glm::scale(glm::translate(frame, centre), size));
  }
  // Upright, from `base` up `height`. Props' cylinders are posts, trunks and stems a hand or two
  // across: six sides read as round at race distance, eight on the thicker ones; far away four,
  // and their ends are too small to matter.
  void cylinder(const Paint& paint, const glm::mat4& frame, glm::vec3 base, float radius, float height, Ends ends) {
    const int segments = far_ ? 4 : radius < 0.3f ? 6 : 8;
    batch(paint).add(*unitCylinder(segments, far_ ? Ends::None : ends), glm::scale(glm::translate(frame, base + glm::vec3(0.0f, 0.5f * height, 0.0f)),
                                                              {radius, height, radius}));
  }
  // A mound with the given half sizes, its centre on the ground: only its upper half shows.
  void mound(const Paint& paint, const glm::mat4& frame, glm::vec3 centre, glm::vec3 half) {
    static const engine::MeshPtr unit = withoutFaces(*engine::meshes::sphere(1.0f, 12, 8), below(0.01f));
    batch(paint).add(*unit, glm::scale(glm::translate(frame, centre), half));
  }
  // A rough ellipsoid (a rock) in a quarter of the triangles of a round one, sunk to 0.43 of its
  // half height: the facets wholly under the ground are left out.
  void rock(const Paint& paint, const glm::mat4& frame, glm::vec3 centre, glm::vec3 half) {
    static const engine::MeshPtr unit = withoutFaces(*engine::meshes::sphere(1.0f, 6, 4), below(-0.43f));
    batch(paint).add(*unit, glm::scale(glm::translate(frame, centre), half));
  }
  // A palm's crown, mostly hidden by its leaves: on a street of palms the round crowns were most
  // of the city's triangles.
  void crown(const Paint& paint, const glm::mat4& frame, glm::vec3 centre, glm::vec3 half) {
    static const engine::MeshPtr unit = engine::meshes::sphere(1.0f, 5, 3);
    batch(paint).add(*unit, glm::scale(glm::translate(frame, centre), half));
  }
  // The props drawn from now on stand in the block of ground round this place.
  void standAt(glm::vec3 position) {
    block_ = {static_cast<int>(std::floor(position.x / kBlockSize)), static_cast<int>(std::floor(position.z / kBlockSize))};
    touched_.clear();
  }
  // Whether shapes go to the far look of their blocks (drawn from beyond FarLooks' reach).
  bool far() const noexcept { return far_; }
  void drawFar(bool far) { far_ = far; }
  // The prop just drawn near and far looks different far away: its blocks' meshes switch.
  void farLookDiffers() { farLooked_.insert(touched_.begin(), touched_.end()); }

  // One child per colour, holding one mesh per block ("Palm leaves 0", "Palm leaves 1", ...).
  void show(engine::Engine& engine, engine::Transform& parent) const {
    engine::Transform* holder = nullptr;
    std::string holding;
    int number = 0;
    FarLooks* farLooks = farLooked_.empty() ? nullptr : &parent.sceneObject().addComponent<FarLooks>();
    for (const auto& [key, entry] : batches_) {
      if (entry.first.empty()) continue;
      const std::string& name = key.first;
      if (holder == nullptr || holding != name) {
        holder = &engine.createObject(name, &parent).transform();
        holding = name;
        number = 0;
      }
      const std::string piece = name + " " + std::to_string(number++);
      engine::MeshPtr nearMesh = entry.first.build(piece);
      engine::SceneObject& shown = meshChild(engine, *holder, piece, nearMesh, plainMaterial(name, entry.second, 0.15f));
      if (farLooks == nullptr || !farLooked_.contains(key)) continue;
      const auto far = farBatches_.find(key);
      farLooks->add(shown, std::move(nearMesh), far == farBatches_.end() || far->second.empty() ? nullptr : far->second.build(piece + " far"));
    }
  }

 private:
  // Props of one colour share a mesh within a block of ground, so a camera leaves out the blocks
  // it does not see instead of drawing every palm of the lap.
  static constexpr float kBlockSize = 150.0f;

  using Key = std::pair<std::string, std::pair<int, int>>;  // a colour in a block

  MeshBatch& batch(const Paint& paint) {
    const Key key{paint.name, block_};
    if (far_) return farBatches_[key];
    touched_.push_back(key);
    auto [at, added] = batches_.try_emplace(key, MeshBatch{}, paint.color);
    return at->second.first;
  }
  std::pair<int, int> block_{0, 0};
  bool far_ = false;
  std::map<Key, std::pair<MeshBatch, Color>> batches_;
  std::map<Key, MeshBatch> farBatches_;
  std::vector<Key> touched_;  // by the prop being drawn
  std::set<Key> farLooked_;
};

// x across the prop's front, y up, z towards the road (its front), origin at the middle of its foot.
glm::mat4 frameOf(const PlacedProp& prop) {
  const glm::vec3 z = prop.forward, y{0.0f, 1.0f, 0.0f};
  const glm::vec3 x = glm::cross(y, z);
  return {glm::vec4(x, 0.0f), glm::vec4(y, 0.0f), glm::vec4(z, 0.0f), glm::vec4(prop.position, 1.0f)};
}

// A variant from the prop's place, so neighbours differ and a track looks the same every time.
std::size_t variant(const PlacedProp& prop, std::size_t count) {
  const auto hash = static_cast<std::size_t>(std::fabs(prop.position.x * 7.0f + prop.position.z * 13.0f));
  return hash % count;
}

// Rows of dark windows across the front, a storey apart, up to `top`.
void windows(Painter& p, const glm::mat4& f, glm::vec3 s, float top) {
  for (float y = 2.2f; y + 1.4f < top; y += kWindowStorey) {
    p.box(kWindows, f, {0.0f, y + 0.7f, 0.5f * s.z + 0.05f}, {0.82f * s.x, 1.4f, 0.1f}, BoxFaces::Front);
  }
}

void warehouse(Painter& p, const glm::mat4& f, glm::vec3 s, std::size_t v) {
  p.box(v == 0 ? kBrick : kBrickDark, f, {0.0f, 0.5f * s.y, 0.0f}, s, BoxFaces::Standing);
  // Two roof slabs meeting at a ridge along the width.
  const float rise = 0.25f * s.z, slope = std::atan2(rise, 0.5f * s.z);
  const float slab = std::sqrt(rise * rise + 0.25f * s.z * s.z) + 0.6f;
  for (const float side : {-1.0f, 1.0f}) {
    const glm::mat4 at = glm::rotate(glm::translate(f, {0.0f, s.y + 0.5f * rise, side * 0.25f * s.z}), side * slope,
                                     {1.0f, 0.0f, 0.0f});
    p.box(kRoofGrey, at, glm::vec3(0.0f), {s.x + 0.6f, 0.3f, slab});
  }
  p.box(kRoofGrey, f, {0.0f, 0.35f * s.y, 0.5f * s.z + 0.05f}, {0.3f * s.x, 0.7f * s.y, 0.1f}, BoxFaces::Front);  // the loading door
}

void crane(Painter& p, const glm::mat4& f, glm::vec3 s) {
  const float legHeight = 0.55f * s.y, leg = 0.8f;
  for (const float x : {-0.5f, 0.5f}) {
    for (const float z : {-0.5f, 0.5f}) p.box(kCraneYellow, f, {x * (s.x - leg), 0.5f * legHeight, z * (s.z - leg)}, {leg, legHeight, leg}, BoxFaces::Standing);
  }
  p.box(kCraneYellow, f, {0.0f, legHeight, 0.0f}, {s.x, 1.2f, s.z});
  // The boom reaches out over the water at the back, the counterweight over the quay.
  p.box(kCraneYellow, f, {0.0f, 0.8f * s.y, -0.6f * s.z}, {1.4f, 1.4f, 2.4f * s.z});
  p.box(kCraneYellow, f, {0.0f, 0.5f * (legHeight + s.y), 0.0f}, {1.0f, s.y - legHeight, 1.0f});
  p.box(kCab, f, {0.0f, 0.8f * s.y - 2.0f, -0.2f * s.z}, {2.5f, 2.5f, 3.0f});
  p.box(kRoofGrey, f, {0.0f, 0.8f * s.y, 0.55f * s.z}, {3.0f, 3.0f, 3.0f});
}

void pier(Painter& p, const glm::mat4& f, glm::vec3 s) {
  p.box(kTimber, f, {0.0f, 0.4f - 0.5f * s.y, 0.0f}, s, BoxFaces::Standing);  // its deck stands a little above the water
  for (float z = -0.5f * s.z + 2.0f; z < 0.5f * s.z; z += 6.0f) {
    for (const float x : {-0.5f, 0.5f}) p.cylinder(kTimber, f, {x * (s.x - 0.6f), -1.0f, z}, 0.3f, 2.4f, Ends::Top);
  }
}

void containers(Painter& p, const glm::mat4& f, glm::vec3 s, std::size_t v) {
  const int layers = std::max(1, static_cast<int>(std::lround(s.y / 2.6f)));
  const float high = s.y / static_cast<float>(layers);
  for (int i = 0; i < layers; ++i) {
    p.box(kContainers[(v + static_cast<std::size_t>(i)) % kContainers.size()], f,
          {0.0f, high * (static_cast<float>(i) + 0.5f), 0.0f}, {s.x - 0.1f, high - 0.08f, s.z - 0.1f}, BoxFaces::Standing);
  }
}

void palm(Painter& p, const glm::mat4& f, glm::vec3 s) {
  const float height = s.y;
  p.cylinder(kPalmTrunk, f, glm::vec3(0.0f), std::max(0.2f, 0.5f * s.x), height, Ends::None);
  for (int i = 0; i < 6; ++i) {
    const float yaw = static_cast<float>(i) * 1.047f;
    const glm::mat4 at = glm::rotate(glm::rotate(glm::translate(f, {0.0f, height, 0.0f}), yaw, {0.0f, 1.0f, 0.0f}), 0.35f,
                                     {0.0f, 0.0f, 1.0f});
    p.box(kPalmLeaves, at, {1.8f, -0.3f, 0.0f}, {3.6f, 0.15f, 0.9f}, BoxFaces::TopAndUnder);
  }
  if (!p.far()) p.crown(kPalmLeaves, f, {0.0f, height, 0.0f}, {0.7f, 0.5f, 0.7f});
}

void stucco(Painter& p, const glm::mat4& f, glm::vec3 s, std::size_t v) {
  p.box(kStucco[v % kStucco.size()], f, {0.0f, 0.5f * s.y, 0.0f}, s, BoxFaces::Standing);
  p.box(kTerracotta, f, {0.0f, s.y + 0.15f, 0.0f}, {s.x + 0.8f, 0.3f, s.z + 0.8f});
  windows(p, f, s, s.y);
}

void tower(Painter& p, const glm::mat4& f, glm::vec3 s, std::size_t v) {
  p.box(kGlass[v % kGlass.size()], f, {0.0f, 0.5f * s.y, 0.0f}, s, BoxFaces::Standing);
  // Steel bands every few storeys, round all four sides, and a crown.
  for (float y = 12.0f; y < s.y; y += 12.0f) p.box(kSteel, f, {0.0f, y, 0.0f}, {s.x + 0.3f, 0.6f, s.z + 0.3f}, BoxFaces::Sides);
  p.box(kSteel, f, {0.0f, s.y + 2.0f, 0.0f}, {0.6f * s.x, 4.0f, 0.6f * s.z}, BoxFaces::Standing);
  if (v == 0) p.cylinder(kSteel, f, {0.0f, s.y + 4.0f, 0.0f}, 0.4f, 0.3f * s.y, Ends::Top);  // a spire on some
}

void building(Painter& p, const glm::mat4& f, glm::vec3 s, std::size_t v) {
  static const std::array<const Paint*, 3> walls{&kBrick, &kSandstone, &kBrickDark};
  p.box(*walls[v % walls.size()], f, {0.0f, 0.5f * s.y, 0.0f}, s, BoxFaces::Standing);
  p.box(kRoofGrey, f, {0.0f, s.y + 0.3f, 0.0f}, {s.x + 0.4f, 0.6f, s.z + 0.4f});
  windows(p, f, s, s.y);
}

void street(Painter& p, const glm::mat4& f, glm::vec3 s) {
  p.box(kAsphalt, f, {0.0f, kFlatTop - 0.01f, 0.0f}, {s.x, 0.02f, s.z}, BoxFaces::Top);
  const bool alongZ = s.z >= s.x;
  const float length = alongZ ? s.z : s.x;
  for (float d = -0.5f * length + 2.0f; d < 0.5f * length - 2.0f; d += 6.0f) {
    const glm::vec3 at = alongZ ? glm::vec3(0.0f, kFlatTop + 0.005f, d + 1.5f) : glm::vec3(d + 1.5f, kFlatTop + 0.005f, 0.0f);
    p.box(kStreetLine, f, at, alongZ ? glm::vec3(0.2f, 0.01f, 3.0f) : glm::vec3(3.0f, 0.01f, 0.2f), BoxFaces::Top);
  }
}

void lamp(Painter& p, const glm::mat4& f, glm::vec3 s) {
  p.cylinder(kLampPole, f, glm::vec3(0.0f), std::max(0.1f, 0.5f * s.x), s.y, Ends::Top);
  if (!p.far()) p.box(kLampPole, f, {0.0f, s.y, 0.6f}, {0.15f, 0.15f, 1.2f});  // the arm, thinner than a pixel far away
  p.box(kLampLight, f, {0.0f, s.y - 0.15f, 1.0f}, {0.5f, 0.25f, 0.6f});
}

void draw(Painter& p, const PlacedProp& prop) {
  const glm::mat4 f = frameOf(prop);
  const glm::vec3 s = prop.size;
  switch (prop.kind) {
    case PropKind::Warehouse: return warehouse(p, f, s, variant(prop, 2));
    case PropKind::Crane: return crane(p, f, s);
    case PropKind::Pier: return pier(p, f, s);
    case PropKind::Containers: return containers(p, f, s, variant(prop, kContainers.size()));
    case PropKind::Water: return p.box(kWater, f, {0.0f, kFlatTop - 0.01f, 0.0f}, {s.x, 0.02f, s.z}, BoxFaces::Top);
    case PropKind::Palm: return palm(p, f, s);
    case PropKind::Stucco: return stucco(p, f, s, variant(prop, kStucco.size()));
    case PropKind::Dune: return p.mound(kDune, f, glm::vec3(0.0f), {0.5f * s.x, s.y, 0.5f * s.z});
    case PropKind::Rock: return p.rock(kRock, f, {0.0f, 0.3f * s.y, 0.0f}, {0.5f * s.x, 0.7f * s.y, 0.5f * s.z});
    case PropKind::Cactus:
      p.cylinder(kCactus, f, glm::vec3(0.0f), std::max(0.2f, 0.5f * s.x), s.y, Ends::Top);
      p.cylinder(kCactus, f, {0.7f, 0.45f * s.y, 0.0f}, 0.18f, 0.35f * s.y, Ends::Both);
      return p.cylinder(kCactus, f, {-0.6f, 0.3f * s.y, 0.0f}, 0.16f, 0.3f * s.y, Ends::Both);
    case PropKind::Tower: return tower(p, f, s, variant(prop, 3));
    case PropKind::Building: return building(p, f, s, variant(prop, 3));
    case PropKind::Street: return street(p, f, s);
    case PropKind::Plaza: return p.box(kPaving, f, {0.0f, kFlatTop - 0.005f, 0.0f}, {s.x, 0.01f, s.z}, BoxFaces::Top);
    case PropKind::Lamp: return lamp(p, f, s);
  }
}

}  // namespace

void drawCityProps(engine::Engine& engine, engine::Transform& parent, const std::vector<PlacedProp>& props) {
  Painter painter;
  for (const PlacedProp& prop : props) {
    painter.standAt(prop.position);
    draw(painter, prop);
    // Posts, stems and palms are drawn again in fewer triangles for their blocks' far look.
    if (prop.kind == PropKind::Palm || prop.kind == PropKind::Lamp || prop.kind == PropKind::Cactus) {
      painter.drawFar(true);
      draw(painter, prop);
      painter.drawFar(false);
      painter.farLookDiffers();
    }
  }
  engine::Transform& scenery = engine.createObject("Scenery", &parent).transform();
  painter.show(engine, scenery);
}

}  // namespace kit
