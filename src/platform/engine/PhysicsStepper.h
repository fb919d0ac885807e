#pragma once
// The physics layer's hook into the frame loop. The engine calls step() at every fixed step, right
// after the behaviours' fixedUpdate(), and never while the time scale is 0.
namespace engine {

class Scene;

class PhysicsStepper {
 public:
  virtual ~PhysicsStepper() = default;
  virtual void step(float fixedDeltaTime) = 0;
  // Before the scene's objects are destroyed on unload (colliders also get onDisable/onDestroy).
  virtual void sceneUnloading(Scene& /*scene*/) {}
};

}  // namespace engine
