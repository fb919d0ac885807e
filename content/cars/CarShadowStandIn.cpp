/*
 * Lays a flat patch under the car as a child of its root, stretched to the body's width and
 * length, and hands its levelling and its hiding to two components.
 */
#include "content/cars/RaceCarParts.h"
#include "platform/engine/Engine.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/KitLayers.h"
#include "race/effects/ShadowPatch.h"
#include "race/scenery/HideObjectIfShadowsEnabled.h"
#include "race/scenery/ProjectorStabilizationTransform.h"

namespace garagecars {
namespace {

constexpr float standInLift = 0.04f;  // over the road under the wheels, so the road does not show through

}  // namespace

void addShadowStandIn(engine::Engine& engine, engine::SceneObject& root, const CarEnvelope& envelope) {
  engine::SceneObject& standIn = engine.createObject("ShadowStandIn", &root.transform());
  standIn.setLayer(kit::KitLayers::cars);
  standIn.transform().setLocalPosition({0.0f, standInLift, 0.0f});
  // Only the footprint counts: a body 2 wide and 4.5 long scales the patch by 2 and 4.5, and its
  // height is ignored.
  standIn.transform().setLocalScale({envelope.size().x, 1.0f, envelope.size().z});
  kit::showMesh(standIn, raceeffects::shadowPatchMesh(), raceeffects::shadowPatchMaterial());
  standIn.addComponent<race::ProjectorStabilizationTransform>();
  standIn.addComponent<race::HideObjectIfShadowsEnabled>();
}

}  // namespace garagecars
