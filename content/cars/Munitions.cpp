/*
 * Builds the bullet, the missile and the missile's explosion as templates, and registers a builder
 * for each under its name. Bullet and missile start from the same body and sphere collider and
 * differ in radius and look. The missile finds the explosion by name when it is built, so that
 * name must be registered by then.
 */
#include "content/cars/Munitions.h"

#include "arcade/weapons/MissileExplossion.h"
#include "content/cars/CarFinishes.h"
#include "content/cars/CarShapes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "race/effects/Explosion.h"

namespace garagecars {
namespace {

// A shot flies straight: a body of mass 1 (the launch impulse is its speed) without gravity.
engine::SceneObject& shot(engine::Engine& engine, const char* name, float radius) {
  engine::SceneObject& root = engine.createTemplate(name);
  auto& body = root.addComponent<physics::Rigidbody>();
  body.setMass(1.0f);
  body.setUseGravity(false);
  root.addComponent<physics::SphereCollider>().radius = radius;
  return root;
}

engine::SceneObject& bullet(engine::Engine& engine) {
  engine::SceneObject& root = shot(engine, bulletTemplate, 0.08f);
  // The drawn sphere has the collider's radius; change both together.
  kit::showMesh(root, engine::meshes::sphere(0.08f, 8, 6), materialOf(Finish::Lamp));
  return root;
}

// The blast is drawn by its effect, which outlives this short-lived object.
engine::SceneObject& explosion(engine::Engine& engine) {
  engine::SceneObject& root = engine.createTemplate(explosionTemplate);
  root.addComponent<raceeffects::Explosion>();
  return root;
}

engine::SceneObject& missile(engine::Engine& engine) {
  engine::SceneObject& root = shot(engine, missileTemplate, 0.15f);
  kit::MeshBatch look;
  // The barrel runs from z -0.5 to 0.2, where the point takes over and ends at 0.45. The point's
  // base is 0.2 wide, the barrel's diameter.
  addCylinder(look, {{0.0f, 0.0f, -0.15f}, 0.1f, 0.7f, Axis::Z});
  addPoint(look, {0.0f, 0.0f, 0.2f}, 0.2f, 0.25f);
  kit::showMesh(root, look.build("Missile"), materialOf(Finish::Chrome));
  auto& blast = root.addComponent<arcade::MissileExplossion>();
  // If the library has no such template, the reference keeps its default.
  if (engine::SceneObject* effect = kit::TemplateLibrary::find(explosionTemplate)) blast.ExplossionTemplate = effect->ref();
  return root;
}

}  // namespace

void registerMunitionTemplates() {
  kit::TemplateLibrary::add(bulletTemplate, bullet);
  kit::TemplateLibrary::add(explosionTemplate, explosion);
  kit::TemplateLibrary::add(missileTemplate, missile);
}

}  // namespace garagecars
