/*
 * Assembles a driver from boxes and a sphere, each placed relative to the figure's root. The pose
 * decides whether legs are built and how far the other parts are raised.
 */
#include "content/scenes/DriverFigure.h"

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"

namespace content {
namespace {

const engine::Color skin{0.88f, 0.70f, 0.56f, 1.0f};
const engine::Color cap{0.95f, 0.95f, 0.97f, 1.0f};
const engine::Color trousers{0.12f, 0.13f, 0.18f, 1.0f};
constexpr float legLength = 0.85f;

engine::SceneObject& part(engine::Engine& engine, engine::SceneObject& figure, const char* name, engine::MeshPtr mesh,
                          const engine::MaterialPtr& material, glm::vec3 at) {
  engine::SceneObject& made = kit::meshChild(engine, figure.transform(), name, std::move(mesh), material);
  made.transform().setLocalPosition(at);
  return made;
}

}  // namespace

engine::SceneObject& addDriverFigure(engine::Engine& engine, engine::Transform* parent, std::string name,
                                     engine::Color suit, Pose pose) {
  // The name is copied here, not moved, because the material names below are still built from it.
  engine::SceneObject& figure = engine.createObject(name, parent);
  const engine::MaterialPtr suitLook = kit::plainMaterial(name + "Suit", suit, 0.3f);
  // Heights are written for a seated figure, whose pelvis rests at y 0; standing raises every part
  // by the length of a leg, which puts the soles at y 0 instead.
  const float lift = pose == Pose::Standing ? legLength : 0.0f;
  engine::SceneObject& hips = part(engine, figure, "mixamorig:Hips", engine::meshes::box({0.36f, 0.2f, 0.24f}),
                                   kit::plainMaterial(name + "Hips", trousers, 0.2f), {0.0f, lift + 0.1f, 0.0f});
  if (pose == Pose::Standing) {
    for (const float side : {-0.1f, 0.1f}) {
      engine::SceneObject& leg = kit::meshChild(engine, hips.transform(), side < 0.0f ? "LeftLeg" : "RightLeg",
                                                engine::meshes::box({0.14f, legLength, 0.16f}),
                                                kit::plainMaterial(name + "Legs", trousers, 0.2f));
      // The legs hang from the hips, so this is relative to the hips' centre: -0.1 is their
      // underside and half a leg more is the leg's centre. Standing, that is 0.95 - 0.525 = 0.425,
      // so the leg spans 0 to 0.85.
      leg.transform().setLocalPosition({side, -0.1f - 0.5f * legLength, 0.0f});
    }
  }
  part(engine, figure, "Torso", engine::meshes::box({0.42f, 0.55f, 0.26f}), suitLook, {0.0f, lift + 0.47f, 0.0f});
  // Both arms are a single bar, wider than the torso by 0.11 on each side and set forward.
  part(engine, figure, "Arms", engine::meshes::box({0.64f, 0.12f, 0.12f}), suitLook, {0.0f, lift + 0.62f, 0.1f});
  part(engine, figure, "Head", engine::meshes::sphere(0.13f, 16, 10), kit::plainMaterial(name + "Skin", skin, 0.2f),
       {0.0f, lift + 0.9f, 0.0f});
  part(engine, figure, "Cap", engine::meshes::box({0.28f, 0.07f, 0.3f}), kit::plainMaterial(name + "Cap", cap, 0.5f),
       {0.0f, lift + 1.03f, 0.03f});
  return figure;
}

}  // namespace content
