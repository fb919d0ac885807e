/*
 * Builds a vehicle from plain boxes and cylinders, all placed relative to a root at road level.
 * The look picks the colours, the light bar and the axis the wheels roll about. wheelMount() gives
 * the wheel places both to the meshes here and to callers that need matching ones, such as the
 * self-driving car's colliders, so a change to it moves both.
 */
#include "content/city-race/arcade/TrafficLooks.h"

#include "arcade/animation/WheelRotation.h"
#include "arcade/animation/Wheelrotatepolice.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"

namespace cityrace::arcadeparts {
namespace {

using Size = TrafficSize;

// Front pair first, left before right. wheelMount() reads the side and the axle from the index, so
// the order must match there.
constexpr const char* wheelNames[4] = {"fl_wheel", "fr_wheel", "bl_wheel", "br_wheel"};

struct Paint {
  engine::Color body;
  engine::Color cabin;
};

Paint paintOf(TrafficLook look) {
  switch (look) {
    case TrafficLook::Police: return {{0.95f, 0.95f, 0.97f, 1.0f}, {0.08f, 0.1f, 0.2f, 1.0f}};
    case TrafficLook::Taxi: return {{1.0f, 0.78f, 0.05f, 1.0f}, {0.15f, 0.15f, 0.15f, 1.0f}};
    case TrafficLook::Sedan: return {{0.25f, 0.45f, 0.3f, 1.0f}, {0.2f, 0.22f, 0.25f, 1.0f}};
  }
  // Reached only by a value outside the three looks.
  return {};
}

// The wheel object carries the roll and its tyre child holds the fixed turn of the mesh, so
// rolling doesn't disturb how the cylinder lies.
void addWheel(engine::Engine& engine, engine::SceneObject& vehicle, int index, TrafficLook look, bool rolling,
              const engine::MaterialPtr& rubber) {
  engine::SceneObject& wheel = engine.createObject(wheelNames[index], &vehicle.transform());
  wheel.transform().setLocalPosition(wheelMount(index));
  const bool police = look == TrafficLook::Police;
  // The police wheels roll about their own z axis, so theirs points along the axle.
  if (police) wheel.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  engine::SceneObject& tyre = kit::meshChild(engine, wheel.transform(), "Tyre",
                                             engine::meshes::cylinder(Size::wheelRadius, 0.25f, 10), rubber);
  // The cylinder stands along y and is laid onto the wheel's rolling axis: z for the police car, x
  // for the others. Either way it ends up across the vehicle.
  tyre.transform().setLocalEulerAngles(police ? glm::vec3{90.0f, 0.0f, 0.0f} : glm::vec3{0.0f, 0.0f, 90.0f});
  if (!rolling) return;
  if (police) {
    wheel.addComponent<arcade::Wheelrotatepolice>();
  } else {
    wheel.addComponent<arcade::WheelRotation>();
  }
}

}  // namespace

// Even indices are on the left, and 0 and 1 are in front: index 1 gives (0.8, 0.35, 1.35) and
// index 2 gives (-0.8, 0.35, -1.35). The height equals the radius, so the tyres touch the ground
// at y = 0.
glm::vec3 wheelMount(int index) {
  const float x = (index % 2 == 0 ? -0.5f : 0.5f) * (Size::width - 0.2f);
  const float z = (index < 2 ? 0.5f : -0.5f) * Size::wheelBase;
  return {x, Size::wheelRadius, z};
}

// The index must be 0 to 3.
const char* wheelName(int index) { return wheelNames[index]; }

engine::SceneObject& buildTrafficVehicle(engine::Engine& engine, engine::Transform* parent, const std::string& name,
                                         TrafficLook look, bool rollingWheels) {
  engine::SceneObject& vehicle = engine.createObject(name, parent);
  vehicle.setTag(foundation::tags::TrafficVehicle);
  const Paint paint = paintOf(look);
  // The height of the body's top edge, 0.825 m. The body fills 0.3 to 0.825 m, leaving clearance
  // below, and the cabin goes on from there to the full 1.5 m.
  const float bodyHeight = 0.55f * Size::height;
  engine::SceneObject& body = kit::meshChild(engine, vehicle.transform(), "Body",
                                             engine::meshes::box({Size::width, bodyHeight - 0.3f, Size::length}),
                                             kit::plainMaterial(name + " paint", paint.body, 0.5f));
  body.transform().setLocalPosition({0.0f, 0.3f + 0.5f * (bodyHeight - 0.3f), 0.0f});
  engine::SceneObject& cabin = kit::meshChild(engine, vehicle.transform(), "Cabin",
                                              engine::meshes::box({Size::width - 0.2f, Size::height - bodyHeight, 0.5f * Size::length}),
                                              kit::plainMaterial(name + " glass", paint.cabin, 0.8f));
  cabin.transform().setLocalPosition({0.0f, bodyHeight + 0.5f * (Size::height - bodyHeight), -0.1f * Size::length});
  if (look == TrafficLook::Police) {
    engine::SceneObject& lights = kit::meshChild(engine, vehicle.transform(), "LightBar",
                                                 engine::meshes::box({1.0f, 0.15f, 0.3f}),
                                                 kit::plainMaterial("Police lights", {0.2f, 0.3f, 1.0f, 1.0f}, 0.9f));
    // The bar is 0.15 m high, so a centre 0.08 m above the roof keeps its underside just clear of
    // it.
    lights.transform().setLocalPosition({0.0f, Size::height + 0.08f, -0.1f * Size::length});
  }
  // One material serves all four tyres.
  const engine::MaterialPtr rubber = kit::plainMaterial("Tyre", {0.08f, 0.08f, 0.08f, 1.0f}, 0.1f);
  for (int i = 0; i < 4; ++i) addWheel(engine, vehicle, i, look, rollingWheels, rubber);
  return vehicle;
}

}  // namespace cityrace::arcadeparts
