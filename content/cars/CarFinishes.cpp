/*
 * Hands out the materials for cars, their extras and the power-ups. Each is built on first use,
 * kept in a function's static variable and returned by reference, so the reference stays good
 * while the program runs. Because callers share the same object, a change made to one of these
 * materials shows on everything drawn with it.
 */
#include "content/cars/CarFinishes.h"

#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/kit/DrawnMesh.h"
#include "race/SetColorForMaskMaterial.h"

namespace garagecars {
namespace {

using kit::plainMaterial;

// Built by hand, not with plainMaterial, because it names its own shader, "MaskedPaint". White is
// only the starting colour, before a painter has worked on it.
const engine::MaterialPtr& paintMaterial() {
  static const engine::MaterialPtr material = [] {
    auto paint = std::make_shared<engine::Material>("CarPaint", "MaskedPaint");
    paint->setColor("_Color", engine::colors::white);
    paint->setFloat("_Smoothness", 0.5f);
    return paint;
  }();
  return material;
}

}  // namespace

// The first call builds all the plain finishes, whichever is asked for; the paint is built only
// when wanted. A new Finish needs a case here.
const engine::MaterialPtr& materialOf(Finish finish) {
  static const engine::MaterialPtr glass = plainMaterial("CarGlass", {0.16f, 0.22f, 0.3f, 1.0f}, 0.9f);
  static const engine::MaterialPtr trim = plainMaterial("CarTrim", {0.09f, 0.09f, 0.1f, 1.0f}, 0.3f);
  static const engine::MaterialPtr steel = plainMaterial("CarSteel", steelColor, 0.5f);
  static const engine::MaterialPtr chrome = plainMaterial("CarChrome", {0.8f, 0.81f, 0.84f, 1.0f}, 0.95f);
  static const engine::MaterialPtr lamp = plainMaterial("CarLamp", {1.0f, 0.96f, 0.78f, 1.0f}, 0.9f);
  static const engine::MaterialPtr tailLamp = plainMaterial("CarTailLamp", {0.75f, 0.05f, 0.05f, 1.0f}, 0.8f);
  static const engine::MaterialPtr rubber = plainMaterial("CarRubber", {0.07f, 0.07f, 0.08f, 1.0f}, 0.05f);
  switch (finish) {
    case Finish::Paint: return paintMaterial();
    case Finish::Glass: return glass;
    case Finish::Trim: return trim;
    case Finish::Steel: return steel;
    case Finish::Chrome: return chrome;
    case Finish::Lamp: return lamp;
    case Finish::TailLamp: return tailLamp;
    case Finish::Rubber: return rubber;
  }
  // Reached only by a value outside the enum; every named finish has returned above.
  return trim;
}

// Mesh and material are in place before the painter component is added.
void showPainted(engine::SceneObject& object, engine::MeshPtr mesh) {
  kit::showMesh(object, std::move(mesh), paintMaterial());
  object.addComponent<race::SetColorForMaskMaterial>();
}

const engine::MaterialPtr& ghostMaterial() {
  static const engine::MaterialPtr material = plainMaterial("GhostCar", {0.85f, 0.92f, 1.0f, 0.35f}, 0.6f);
  return material;
}

const engine::MaterialPtr& shieldMaterial() {
  static const engine::MaterialPtr material = plainMaterial("Shield", {0.3f, 0.7f, 1.0f, 0.3f}, 0.9f);
  return material;
}

const engine::MaterialPtr& flameMaterial() {
  static const engine::MaterialPtr material = plainMaterial("NitrousFlame", {0.35f, 0.6f, 1.0f, 0.8f}, 0.2f);
  return material;
}

// Alpha is 1 here and for the oil, unlike the ghost, shield and flame above.
const engine::MaterialPtr& boltMaterial() {
  static const engine::MaterialPtr material = plainMaterial("LightningBolt", {1.0f, 0.9f, 0.15f, 1.0f}, 0.6f);
  return material;
}

const engine::MaterialPtr& oilMaterial() {
  static const engine::MaterialPtr material = plainMaterial("OilSpill", {0.04f, 0.04f, 0.05f, 1.0f}, 0.95f);
  return material;
}

}  // namespace garagecars
