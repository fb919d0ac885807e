#pragma once
// A display car that shows three power-ups (shield, ghost look, oil spill) when the buttons of
// its scene call the operations below. Each stops the power reel's machine and shows the button
// panel that leads on.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class powerAnim final : public engine::Behaviour {
 public:
  static constexpr const char* ghostMaterial = "Semi-Transparent";
  // The character's skeleton root keeps its own look.
  static constexpr const char* skeletonRoot = "mixamorig:Hips";

  engine::Ref<engine::SceneObject> powerAnimButton;
  engine::Ref<engine::SceneObject> Shield;
  engine::Ref<engine::SceneObject> powerReel;
  engine::Ref<engine::SceneObject> Jeep1;
  engine::Ref<engine::SceneObject> jeep2;
  engine::Ref<engine::SceneObject> Char1;
  engine::Ref<engine::SceneObject> Char2;
  engine::Ref<engine::SceneObject> JeepMaterial;
  engine::Ref<engine::SceneObject> vehicleMat;
  engine::Ref<engine::SceneObject> Gun;
  engine::Ref<engine::SceneObject> Wheel;
  engine::Ref<engine::SceneObject> Character;

  void shield();
  void OilSpil();
  void Ghost();

 private:
  void stopReel();
};

}  // namespace arcade
