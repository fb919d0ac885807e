/*
 * Builds the objects that the weapon tests act on: a car with PlayerWeapon and its parts, the shot
 * templates and the HUD. fitWeaponCar() creates the parts through child() and extra() and stores
 * references to them in the weapon, while buildHud() returns plain pointers to objects owned by
 * the engine. Creation order matters in both, because some children are looked up by index. The
 * weapon comes out disabled and the reel hidden, so a test must enable the one and call
 * takePrizeBox() for the other. part() later finds the car's pieces by name.
 */
#include "tests/arcade/weapons/WeaponCar.h"

#include <stdexcept>

#include "arcade/pickups/OilSpillManager.h"
#include "arcade/pickups/Slots.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace weaponstest {
namespace {

engine::SceneObject& child(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                           glm::vec3 at = {}, bool shown = true) {
  engine::SceneObject& made = engine.createObject(name, &parent.transform());
  made.transform().setLocalPosition(at);
  made.setActive(shown);
  return made;
}

// Every extra gets a material of its own, so a change written to one extra's material can't show
// up on another.
engine::Ref<engine::SceneObject> extra(engine::Engine& engine, engine::SceneObject& holder, const std::string& name) {
  engine::SceneObject& made = child(engine, holder, name);
  made.addComponent<engine::MeshRenderer>().setSharedMaterial(std::make_shared<engine::Material>("Paint"));
  return made.ref();
}

}  // namespace

engine::SceneObject& shotTemplate(engine::Engine& engine, const std::string& name) {
  engine::SceneObject& shot = engine.createTemplate(name);
  shot.transform().setEulerAngles({10.0f, 40.0f, 20.0f});
  auto& body = shot.addComponent<physics::Rigidbody>();
  body.setMass(1.0f);
  body.setUseGravity(false);
  shot.addComponent<physics::SphereCollider>().radius = 0.1f;
  return shot;
}

arcade::PlayerWeapon& fitWeaponCar(engine::Engine& engine, engine::SceneObject& root) {
  // The order of these calls gives the child indices, with the bolt holder sixth and so at index
  // 5. A root that already has children, or a new part put in before it, would shift them all.
  engine::SceneObject& rampHolder = child(engine, root, "Ramp holder");
  engine::SceneObject& bumperHolder = child(engine, root, "Bumper holder");
  child(engine, root, "Look back");
  child(engine, root, "Gun");
  child(engine, root, "Colliders");
  engine::SceneObject& boltHolder = child(engine, root, "Bolt holder");

  auto& weapon = root.addComponent<arcade::PlayerWeapon>();
  // The component is switched off before any frame runs, so it doesn't act until a test enables
  // it.
  weapon.setEnabled(false);
  weapon.bulletTemplate = shotTemplate(engine, "Bullet").ref();
  weapon.MissileTemplate = shotTemplate(engine, "Missile").ref();
  weapon.bulletSpawn = engine::Ref<engine::Transform>(&child(engine, root, "Muzzle", kMuzzleOffset).transform());
  // The bolt hangs one level below the other effects, under its holder, which is why part() also
  // searches grandchildren.
  weapon.LightBoltObj = child(engine, boltHolder, "Bolt", kBoltOffset, false).ref();
  weapon.Shield = child(engine, root, "Shield", {}, false).ref();
  weapon.NosFlame = child(engine, root, "Flame", {}, false).ref();
  weapon.GhostPlayer = child(engine, root, "Ghost", {}, false).ref();
  weapon.vehicle = {child(engine, root, "Body").ref(), child(engine, root, "Wheels").ref()};

  engine::SceneObject& spill = child(engine, root, "Oil", kSpillOffset, false);
  // The box is 3 long and centred 3 behind the car, so it reaches from 1.5 to 4.5 behind.
  spill.addComponent<physics::BoxCollider>().size = {3.0f, 0.1f, 3.0f};
  spill.addComponent<arcade::OilSpillManager>();
  weapon.oilSpillObj = spill.ref();

  weapon.Ramp1 = extra(engine, rampHolder, "Ramp1");
  weapon.Ramp2 = extra(engine, rampHolder, "Ramp2");
  weapon.Bumper1 = extra(engine, bumperHolder, "Bumper1");
  weapon.Bumper2 = extra(engine, bumperHolder, "Bumper2");
  // Col1 is a see-through white and Col2 a solid red, so the tests can tell the colour at the
  // start of ghost mode from the one at its end.
  weapon.Col1 = {1.0f, 1.0f, 1.0f, 0.3f};
  weapon.Col2 = engine::colors::red;

  auto& body = root.addComponent<physics::Rigidbody>();
  body.setMass(1500.0f);
  body.setUseGravity(false);
  // A kinematic car stays where a test puts it, whatever forces act on it.
  body.setKinematic(true);
  return weapon;
}

void Hud::takePrizeBox() const {
  reel->setActive(true);
  // Using a power-up disables Slots, so showing the reel again would not be enough to make it
  // spin.
  slots->setEnabled(true);
}

Hud buildHud(engine::Engine& engine) {
  Hud hud;
  hud.reel = &engine.createObject("PowerReel");
  hud.slots = &hud.reel->addComponent<arcade::Slots>();
  // This fills child 0 so that the in-use sign becomes child 1; "Statistics" does the same for the
  // finish panel.
  child(engine, *hud.reel, "Reels");
  hud.inUse = &child(engine, *hud.reel, "In use", {}, false);
  hud.reel->setActive(false);
  hud.road = &engine.createObject("Controller");
  engine::SceneObject& canvas = engine.createObject("DriftStatisticsCanvas");
  child(engine, canvas, "Statistics");
  hud.finishPanel = &child(engine, canvas, "Finish panel", {}, false);
  return hud;
}

engine::SceneObject& part(engine::SceneObject& car, const std::string& name) {
  // Inactive parts are found too, as the tests need for a hidden shield or ghost look. A bolt left
  // on the road is not, and the call then throws.
  for (engine::Transform* each : car.transform().children()) {
    if (each->sceneObject().name() == name) return each->sceneObject();
    for (engine::Transform* below : each->children()) {
      if (below->sceneObject().name() == name) return below->sceneObject();
    }
  }
  throw std::runtime_error("the car has no part " + name);
}

}  // namespace weaponstest
