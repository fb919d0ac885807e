/*
 * Makes three walker figures from primitive meshes and, on a desert track, sets up the object that
 * clones them at the starts of the pedestrian paths. Registration stores one factory per name in
 * the template library, and placement looks the same names up, so registerWalkerTemplates has to
 * run first. The list of names and the table of looks are joined by index.
 */
#include "content/city-race/DesertWalkers.h"

#include <vector>

#include "arcade/animation/CharacterMovement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/kit/TrackBuilder.h"
#include "race/scenery/DesertClone.h"
#include "race/scenery/SetRandomColorForMaterial.h"

namespace cityrace {
namespace {

struct WalkerLook {
  float height;        // metres, head included
  bool pack;
  bool hat;
};

// Same order as walkerTemplateNames: "DesertHiker" is 1.8 m with a pack, "DesertHat" 1.75 m with a
// hat, "DesertChild" 1.2 m with neither. A new walker needs an entry in both lists.
constexpr WalkerLook walkerLooks[] = {{1.8f, true, false}, {1.75f, false, true}, {1.2f, false, false}};

const std::vector<engine::Color>& shirtColors() {
  static const std::vector<engine::Color> colors{{0.85f, 0.3f, 0.2f, 1.0f}, {0.2f, 0.45f, 0.8f, 1.0f},
                                                 {0.95f, 0.8f, 0.3f, 1.0f}, {0.3f, 0.65f, 0.35f, 1.0f},
                                                 {0.9f, 0.9f, 0.88f, 1.0f}};
  return colors;
}

engine::SceneObject& part(engine::Engine& engine, engine::SceneObject& walker, const char* name, engine::MeshPtr mesh,
                          engine::Color color, glm::vec3 at) {
  engine::SceneObject& shown = kit::meshChild(engine, walker.transform(), name, std::move(mesh),
                                              kit::plainMaterial(std::string("Walker ") + name, color, 0.1f));
  shown.transform().setLocalPosition(at);
  return shown;
}

// A figure standing on its origin, facing +z: legs, a shirt in a colour drawn when it is made,
// a head, and its pack or hat.
engine::SceneObject& buildWalker(engine::Engine& engine, const std::string& name, const WalkerLook& look) {
  engine::SceneObject& walker = engine.createTemplate(name);
  // Parts are centred on their offsets and stack up as fractions of the height: legs from 0 to
  // 0.45h, shirt from 0.45h to 0.8h, head up to 0.89h + 0.11h = h. The 1.8 m hiker's waist is thus
  // at 0.81 m.
  const float h = look.height;
  part(engine, walker, "Legs", engine::meshes::box({0.35f, 0.45f * h, 0.22f}), {0.25f, 0.22f, 0.2f, 1.0f},
       {0.0f, 0.225f * h, 0.0f});
  engine::SceneObject& shirt = part(engine, walker, "Shirt", engine::meshes::box({0.45f, 0.35f * h, 0.26f}),
                                    {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.625f * h, 0.0f});
  shirt.addComponent<race::SetRandomColorForMaterial>().Colors = shirtColors();
  // A head a hand across needs few facets: the default sphere was most of a walker's triangles.
  part(engine, walker, "Head", engine::meshes::sphere(0.11f * h, 10, 7), {0.85f, 0.66f, 0.5f, 1.0f}, {0.0f, 0.89f * h, 0.0f});
  if (look.pack) {
    // The pack's front face is at z -0.23 + 0.1 = -0.13, which is just the back of the 0.26 deep
    // shirt, so the two touch.
    part(engine, walker, "Pack", engine::meshes::box({0.35f, 0.4f, 0.2f}), {0.35f, 0.3f, 0.15f, 1.0f},
         {0.0f, 0.63f * h, -0.23f});
  }
  if (look.hat) {
    part(engine, walker, "Hat", engine::meshes::cylinder(0.22f, 0.06f, 10), {0.8f, 0.7f, 0.45f, 1.0f},
         {0.0f, 0.99f * h, 0.0f});
  }
  walker.addComponent<arcade::CharacterMovement>();
  return walker;
}

}  // namespace

const std::array<std::string, 3>& walkerTemplateNames() {
  static const std::array<std::string, 3> names{"DesertHiker", "DesertHat", "DesertChild"};
  return names;
}

void registerWalkerTemplates() {
  for (std::size_t i = 0; i < walkerTemplateNames().size(); ++i) {
    const std::string& name = walkerTemplateNames()[i];
    // Name and look are captured by value because the factory is kept in the library after this
    // loop has ended.
    kit::TemplateLibrary::add(name, [name, look = walkerLooks[i]](engine::Engine& engine) -> engine::SceneObject& {
      return buildWalker(engine, name, look);
    });
  }
}

void placeDesertWalkers(engine::Engine& engine, const kit::BuiltTrack& built) {
  if (built.style != kit::CityStyle::Desert || built.pedestrianPaths.empty()) return;
  engine::SceneObject& walkers = engine.createObject("DesertWalkers", &built.root->transform());
  auto& clone = walkers.addComponent<race::DesertClone>();
  for (const std::string& name : walkerTemplateNames()) {
    engine::SceneObject* walkerTemplate = kit::TemplateLibrary::find(name);
    // A template that is not found still adds an empty ref, so Player keeps the order and length
    // of the name list.
    clone.Player.emplace_back(walkerTemplate != nullptr ? walkerTemplate->ref() : engine::Ref<engine::SceneObject>());
  }
  // A walker walks along its spawn point's forward: the way from the path's first point to its second.
  for (const std::vector<engine::Transform*>& path : built.pedestrianPaths) {
    // One point gives no direction to walk in.
    if (path.size() < 2) continue;
    engine::SceneObject& spawn =
        engine.createObject("Spawn " + std::to_string(clone.SpawnParent.size()), &walkers.transform());
    // The position is set first because lookAt turns the object from where it stands.
    spawn.transform().setPosition(path[0]->position());
    spawn.transform().lookAt(path[1]->position());
    clone.SpawnParent.emplace_back(spawn);
  }
}

}  // namespace cityrace
