// Crash dents on a garage car: the kit's physics shell ("Body", with the body box every contact
// is made with) carries the paint's mesh, a mesh collider of that shape and the dents that reshape
// both; the drawn paint shows the shell's copy.
#include <stdexcept>
#include <vector>

#include "content/cars/DentedPaint.h"
#include "content/cars/RaceCarParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/kit/CarData.h"
#include "platform/physics/MeshCollider.h"
#include "race/scenery/Deform.h"

namespace garagecars {
namespace {

// A car is dented by a knock that changes its speed by more than this (m/s), not by a nudge.
constexpr float dentingSpeedChange = 2.5f;
// Metres: the body's mesh has vertices only at its blocks' corners, some way from where a wall
// meets the body box.
constexpr float dentRadius = 0.7f;
constexpr float deepestDent = 0.15f;

engine::SceneObject& childAt(engine::SceneObject& root, const char* path) {
  engine::Transform* child = root.transform().find(path);
  if (child == nullptr) throw std::logic_error(root.name() + " has no " + path + " to dent");
  return child->sceneObject();
}

}  // namespace

void addDents(engine::SceneObject& root, const kit::CarData& car) {
  engine::SceneObject& shell = childAt(root, "Body");
  engine::SceneObject& paint = childAt(root, "Look/Paint");
  auto* drawn = paint.getComponent<engine::MeshFilter>();
  if (drawn == nullptr || !drawn->sharedMesh()) throw std::logic_error(root.name() + " has no painted body to dent");

  // The dents push vertices towards lower coordinates of the shell's space (centred on the body
  // box), so the paint is moved into it: drawn at the shell's place, it looks as before.
  auto mesh = std::make_shared<engine::Mesh>(*drawn->sharedMesh());
  std::vector<glm::vec3> vertices = mesh->vertices();
  for (glm::vec3& vertex : vertices) vertex -= car.bodyCenter;
  mesh->setVertices(std::move(vertices));
  paint.transform().setLocalPosition(paint.transform().localPosition() + car.bodyCenter);
  drawn->setSharedMesh(mesh);

  auto& filter = shell.addComponent<engine::MeshFilter>();
  filter.setSharedMesh(mesh);
  // A trigger: the box alone pushes and is pushed, as before. As a solid part of the body it took
  // a share of the car's mass and inertia and the race's AI lapped differently; the dents follow
  // the box's contact points, and overlap queries meet the dented shape.
  auto& collider = shell.addComponent<physics::MeshCollider>();
  collider.isTrigger = true;
  collider.sharedMesh = mesh;
  auto& dents = shell.addComponent<race::Deform>();
  dents.deformRadius = dentRadius;
  dents.maxDeform = deepestDent;
  dents.minDamage = car.mass * dentingSpeedChange;
  paint.addComponent<DentedPaint>().shell = engine::Ref<engine::MeshFilter>(filter);
}

}  // namespace garagecars
