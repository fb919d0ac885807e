// The garage's extras on a car, sized from its body: ramps on the nose (a low wedge, twin launch
// rails, a plough), bumpers (a bull bar, heavy blocks at both ends, a spiked ram) and a roof gun.
// Each variant is one mesh in one material, so ghost mode can fade it through its own renderer.
#include <string>

#include "arcade/extras/VehicleManagerExtrapart.h"
#include "content/cars/CarFinishes.h"
#include "content/cars/CarShapes.h"
#include "content/cars/RaceCarParts.h"
#include "platform/engine/Engine.h"
#include "platform/kit/DrawnMesh.h"

namespace garagecars {
namespace {

// Every variant starts inactive, so a new car wears none until one is switched on. The holder
// above it must be active as well for it to be seen.
engine::SceneObject& variant(engine::Engine& engine, engine::SceneObject& holder, const std::string& name,
                             const kit::MeshBatch& batch, Finish finish) {
  engine::SceneObject& made = kit::meshChild(engine, holder.transform(), name, batch.build(name), materialOf(finish));
  made.setActive(false);
  return made;
}

// The base runs from the nose, car.max.z, to 0.9 ahead of it, with its underside at car.min.y. The
// top edge is 0.06 long and shifted back by 0.42, which puts it at 0 to 0.06 ahead of the nose: an
// upright back and a slope falling forwards.
kit::MeshBatch lowWedge(const CarEnvelope& car) {
  kit::MeshBatch batch;
  addBlock(batch, {{0.0f, car.min.y + 0.12f, car.max.z + 0.45f}, {0.95f * car.width(), 0.24f, 0.9f}, -1.0f, 0.06f, -0.42f});
  return batch;
}

kit::MeshBatch launchRails(const CarEnvelope& car) {
  kit::MeshBatch batch;
  for (const float side : {-1.0f, 1.0f}) {
    addBlock(batch, {{side * (0.5f * car.width() - 0.25f), car.min.y + 0.22f, car.max.z + 0.6f},
                     {0.4f, 0.44f, 1.2f}, -1.0f, 0.08f, -0.56f});
  }
  return batch;
}

// Wider than the body, and narrowing upwards: 2.3 at the base and 2.1 at the top for a body 2
// wide.
kit::MeshBatch plough(const CarEnvelope& car) {
  kit::MeshBatch batch;
  addBlock(batch, {{0.0f, car.min.y + 0.3f, car.max.z + 0.5f}, {1.15f * car.width(), 0.6f, 1.0f}, 1.05f * car.width(), 0.12f, -0.44f});
  return batch;
}

kit::MeshBatch bullBar(const CarEnvelope& car) {
  kit::MeshBatch batch;
  const float z = car.max.z + 0.15f;
  for (const float height : {0.3f, 0.62f}) addCylinder(batch, {{0.0f, car.min.y + height, z}, 0.05f, 0.9f * car.width(), Axis::X});
  for (const float side : {-1.0f, 1.0f}) addCylinder(batch, {{side * 0.3f * car.width(), car.min.y + 0.42f, z}, 0.05f, 0.5f, Axis::Y});
  return batch;
}

// The centres lie 0.12 beyond each end and half a block is 0.15 deep, so the blocks sink 0.03 into
// the envelope and leave no gap to it.
kit::MeshBatch heavyBlocks(const CarEnvelope& car) {
  kit::MeshBatch batch;
  const glm::vec3 size{1.02f * car.width(), 0.3f, 0.3f};
  addBlock(batch, {{0.0f, car.min.y + 0.25f, car.max.z + 0.12f}, size});
  addBlock(batch, {{0.0f, car.min.y + 0.25f, car.min.z - 0.12f}, size});
  return batch;
}

// The spikes are placed 0.1 ahead of the beam's centre, just behind its front face at 0.11, so
// they stay joined to it.
kit::MeshBatch spikedRam(const CarEnvelope& car) {
  kit::MeshBatch batch;
  const float y = car.min.y + 0.35f, z = car.max.z + 0.12f;
  addBlock(batch, {{0.0f, y, z}, {car.width(), 0.4f, 0.22f}});
  for (const float x : {-0.3f, 0.0f, 0.3f}) addPoint(batch, {x * car.width(), y, z + 0.1f}, 0.16f, 0.4f);
  return batch;
}

// The foot fills roof to roof + 0.12 and the turret stands on it up to roof + 0.36. The barrel
// starts 0.15 ahead of the middle, inside the turret, and ends at 1.05. Two finishes need two
// meshes.
void addGunLook(engine::Engine& engine, engine::SceneObject& gun, const CarEnvelope& car) {
  const float roof = car.max.y;
  const float middle = 0.5f * (car.min.z + car.max.z);
  kit::MeshBatch mount;
  addBlock(mount, {{0.0f, roof + 0.06f, middle}, {0.55f, 0.12f, 0.7f}});
  addBlock(mount, {{0.0f, roof + 0.24f, middle}, {0.42f, 0.24f, 0.5f}, 0.34f, 0.4f, 0.0f});
  kit::meshChild(engine, gun.transform(), "Mount", mount.build("GunMount"), materialOf(Finish::Trim));
  kit::MeshBatch barrel;
  addCylinder(barrel, {{0.0f, roof + 0.26f, middle + 0.6f}, 0.06f, 0.9f, Axis::Z});
  kit::meshChild(engine, gun.transform(), "Barrel", barrel.build("GunBarrel"), materialOf(Finish::Chrome));
}

}  // namespace

// Needs the holders from addHolders, whose pointers are used unchecked. A variant's place in its
// list is its number, so reordering a list changes which extra a number means. The gun has no
// variants: its look hangs straight on its holder and shows with it.
void addExtras(engine::Engine& engine, engine::SceneObject& root, const CarHolders& holders, const CarEnvelope& envelope) {
  auto& extras = root.addComponent<arcade::VehicleManagerExtrapart>();
  // Variants 0 and 1 share one steel finish: ghost mode gives both the same colour back.
  extras.rampDetails.Ramps = {variant(engine, *holders.ramps, "Ramp0", lowWedge(envelope), Finish::Steel).ref(),
                              variant(engine, *holders.ramps, "Ramp1", launchRails(envelope), Finish::Steel).ref(),
                              variant(engine, *holders.ramps, "Ramp2", plough(envelope), Finish::Chrome).ref()};
  extras.bumperDetails.Bumpers = {variant(engine, *holders.bumpers, "Bumper0", bullBar(envelope), Finish::Steel).ref(),
                                  variant(engine, *holders.bumpers, "Bumper1", heavyBlocks(envelope), Finish::Steel).ref(),
                                  variant(engine, *holders.bumpers, "Bumper2", spikedRam(envelope), Finish::Chrome).ref()};
  addGunLook(engine, *holders.gun, envelope);
}

}  // namespace garagecars
