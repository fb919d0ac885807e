#pragma once
// A car that carries PlayerWeapon as the car templates do (disabled), with every part the weapons
// switch, and the race HUD pieces they find by name: the power reel "PowerReel" (Slots, child 1 the
// in-use sign), the road's "Controller" and "DriftStatisticsCanvas" (child 1 the finish panel).
//
// Car layout (children of the root, from 0): ramp holder, bumper holder, look-back camera, gun,
// "Colliders", the bolt holder (child 5, holding the idle bolt 1 ahead and 2 up), then the muzzle
// (2 ahead, 0.5 up), shield, flame, ghost look, the normal body, the hidden oil spill model (3
// behind) and the four extras, each with a renderer of its own material.
#include <string>

#include "platform/engine/Engine.h"

namespace arcade {
class PlayerWeapon;
class Slots;
}  // namespace arcade

namespace weaponstest {

inline constexpr glm::vec3 kBoltOffset{0.0f, 2.0f, 1.0f};
inline constexpr glm::vec3 kMuzzleOffset{0.0f, 0.5f, 2.0f};
inline constexpr glm::vec3 kSpillOffset{0.0f, 0.0f, -3.0f};

// Shot templates: a mass-1 body without gravity and a small sphere; its own Euler angles are
// (10, 40, 20) so a launch shows which angles it keeps.
engine::SceneObject& shotTemplate(engine::Engine& engine, const std::string& name);

// Fits the car's parts onto `root` (a scene object or a template root) and returns its PlayerWeapon.
arcade::PlayerWeapon& fitWeaponCar(engine::Engine& engine, engine::SceneObject& root);

struct Hud {
  engine::SceneObject* reel = nullptr;
  engine::SceneObject* inUse = nullptr;  // the reel's child 1
  arcade::Slots* slots = nullptr;
  engine::SceneObject* road = nullptr;   // "Controller"
  engine::SceneObject* finishPanel = nullptr;

  // Shows the reel and lets it spin, as a prize box does, and runs nothing yet.
  void takePrizeBox() const;
};

// The HUD pieces in the active scene, the reel hidden as at the start of a race.
Hud buildHud(engine::Engine& engine);

// A part of the car by name, among its children and grandchildren.
engine::SceneObject& part(engine::SceneObject& car, const std::string& name);

}  // namespace weaponstest
