/*
 * Builds a wheel as two children of its model, a rubber tyre and a metal hub with a spoke, so each
 * has its own material. Both meshes take the same radius, width and offset and are built around
 * the model's x axis, so they turn together when the model is posed.
 */
#include "content/cars/CarWheels.h"

#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "content/cars/CarFinishes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/MeshBatch.h"

namespace garagecars {
namespace {

const engine::MaterialPtr& hubMetal() {
  // Made on the first call and shared by the hubs of all wheels.
  static const engine::MaterialPtr material = kit::plainMaterial("Hub", {0.72f, 0.73f, 0.76f, 1.0f}, 0.8f);
  return material;
}

// Both around the wheel's own axle, its local x axis, centred at `offset`.
glm::mat4 onAxle(glm::vec3 offset) {
  return glm::rotate(glm::translate(glm::mat4(1.0f), offset), 0.5f * std::numbers::pi_v<float>, {0.0f, 0.0f, 1.0f});
}

engine::MeshPtr tyreMesh(float radius, float width, glm::vec3 offset) {
  kit::MeshBatch batch;
  batch.add(*engine::meshes::cylinder(radius, width, 18), onAxle(offset));
  return batch.build("Tyre");
}

engine::MeshPtr hubMesh(float radius, float width, glm::vec3 offset) {
  kit::MeshBatch batch;
  // Slightly wider than the tyre so that the ends do not coincide: for a width of 0.26 the hub is
  // 0.28 and the spoke 0.30. The spoke is a box already lying along x, so it needs no onAxle.
  batch.add(*engine::meshes::cylinder(0.55f * radius, width + 0.02f, 12), onAxle(offset));
  batch.add(*engine::meshes::box({width + 0.04f, 1.7f * radius, 0.12f}), glm::translate(glm::mat4(1.0f), offset));
  return batch.build("Hub");
}

}  // namespace

void dressWheel(engine::Engine& engine, engine::Transform& model, float radius, float width, glm::vec3 offset) {
  kit::meshChild(engine, model, "Tyre", tyreMesh(radius, width, offset), materialOf(Finish::Rubber));
  kit::meshChild(engine, model, "Hub", hubMesh(radius, width, offset), hubMetal());
}

}  // namespace garagecars
