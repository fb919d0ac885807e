/*
 * Builds the garage's fixed surroundings in two separate layers: box colliders that hold the car
 * up, and drawn meshes placed over them. addGarageStand runs both builders and hands its caller
 * the centre of the stand's top. The stand's radius and height come from the header, which the
 * turntable's pointer zone also uses, so changing them there moves collider, mesh and zone
 * together.
 */
#include "content/scenes/GarageStand.h"

#include "content/scenes/GarageTurntable.h"
#include "content/scenes/StageLighting.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsRaycaster.h"

namespace content {
namespace {

constexpr float standRadius = garageStandRadius;
constexpr float standHeight = garageStandHeight;
constexpr float floorSize = 60.0f;
constexpr float floorThickness = 0.2f;
const engine::Color background{0.11f, 0.12f, 0.15f, 1.0f};
const engine::Color floorColor{0.22f, 0.23f, 0.26f, 1.0f};
const engine::Color standColor{0.62f, 0.64f, 0.68f, 1.0f};
const engine::Color rimColor{0.95f, 0.55f, 0.12f, 1.0f};

// The floor and the stand's top carry the car, which settles on its wheels as on a road.
void addSolid(engine::Scene& scene, const char* name, glm::vec3 center, glm::vec3 size) {
  engine::SceneObject& solid = scene.createObject(name);
  solid.setLayer(kit::KitLayers::road);
  // The position is the box's centre, not its underside, so callers pass half-height offsets.
  solid.transform().setPosition(center);
  solid.addComponent<physics::BoxCollider>().size = size;
}

void addStand(engine::Scene& scene) {
  engine::Engine& engine = scene.engine();
  // Sunk by half its thickness, so the floor's upper face lies at y = 0: -0.1 + 0.1.
  addSolid(scene, "Floor", {0.0f, -0.5f * floorThickness, 0.0f}, {floorSize, floorThickness, floorSize});
  // Centred at 0.125, the box spans y from 0 to 0.25, and its top face is the height
  // addGarageStand returns.
  addSolid(scene, "StandTop", {0.0f, 0.5f * standHeight, 0.0f}, {2.0f * standRadius, standHeight, 2.0f * standRadius});
  // The meshes below repeat the colliders' world positions as local ones, so this parent has to
  // stay unmoved at the origin for the two to match.
  engine::SceneObject& looks = scene.createObject("Stand");
  engine::SceneObject& floor = kit::meshChild(engine, looks.transform(), "FloorLook",
                                              engine::meshes::box({floorSize, floorThickness, floorSize}),
                                              kit::plainMaterial("GarageFloor", floorColor, 0.6f));
  floor.transform().setLocalPosition({0.0f, -0.5f * floorThickness, 0.0f});
  engine::SceneObject& top = kit::meshChild(engine, looks.transform(), "StandLook", engine::meshes::cylinder(standRadius, standHeight, 48),
                                            kit::plainMaterial("GarageStand", standColor, 0.7f));
  top.transform().setLocalPosition({0.0f, 0.5f * standHeight, 0.0f});
  engine::SceneObject& rim = kit::meshChild(engine, looks.transform(), "StandRim",
                                            engine::meshes::cylinder(standRadius + 0.08f, 0.06f, 48),
                                            kit::plainMaterial("GarageStandRim", rimColor, 0.5f));
  // Centred at 0.21 and 0.06 high, the rim spans 0.18 to 0.24: its top stays just under the
  // stand's, and the extra 0.08 of radius shows as a ring.
  rim.transform().setLocalPosition({0.0f, standHeight - 0.04f, 0.0f});
}

void addLightAndCamera(engine::Scene& scene) {
  engine::SceneObject& object =
      addStageLightAndCamera(scene, {"GarageCamera", {45.0f, 150.0f, 0.0f}, {-6.4f, 3.4f, 8.8f}, {0.0f, -0.1f, 0.0f}, background});
  // A pointer on the stand, or on the car standing on it, reaches the turntable under them.
  object.addComponent<physics::PhysicsRaycaster>().eventMask = kit::KitLayers::bit(turntableLayer);
}

}  // namespace

glm::vec3 addGarageStand(engine::Scene& scene) {
  addStand(scene);
  addLightAndCamera(scene);
  return {0.0f, standHeight, 0.0f};
}

}  // namespace content
