#pragma once
// A behaviour is a script component: game logic called by the engine at fixed moments of the
// frame loop, owner of timed routines and delayed calls.
#include <functional>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Routine.h"

namespace engine {

class Collider;
struct Collision;
struct PointerEvent;

namespace detail {
class RoutineScheduler;
}

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other);
  ~Behaviour() override;

  // Frame calls. start(): once, before the first fixedUpdate/update this behaviour gets (a behaviour
  // added during a frame's calls starts in the next frame). update()/lateUpdate(): every frame.
  // fixedUpdate(): every physics step.
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onApplicationQuit() {}

  // Contact calls, fired by the physics layer.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}

  // Pointer calls, fired by the UI layer on the object under the pointer.
  virtual void onPointerDown(const PointerEvent& /*event*/) {}
  virtual void onPointerUp(const PointerEvent& /*event*/) {}
  virtual void onDrag(const PointerEvent& /*event*/) {}
  virtual void onPointerClick(const PointerEvent& /*event*/) {}

  // Starts a timed routine owned by this behaviour. Refused (logged, empty handle) when the object
  // is not active or the behaviour is destroyed.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle& handle) noexcept;
  void stopAllRoutines() noexcept;

  // Delayed calls in game seconds, known by name so they can be cancelled; they follow the
  // routine rules (they end with the object's deactivation or destruction).
  void invoke(const std::string& name, std::function<void()> call, float delay);
  void invokeRepeating(const std::string& name, std::function<void()> call, float delay, float rate);
  bool isInvoking(const std::string& name) const noexcept;
  bool isInvoking() const noexcept;
  void cancelInvoke(const std::string& name) noexcept;
  void cancelInvoke() noexcept;

  bool started() const noexcept { return started_; }

 private:
  friend class Engine;
  friend struct detail::Lifecycle;
  friend class detail::RoutineScheduler;

  RoutineHandle startTagged(Routine routine, std::string tag);

  bool started_ = false;
  bool runnable_ = false;  // started and active-and-enabled: gets the frame calls
  bool queuedForStart_ = false;
  int routineCount_ = 0;
};

}  // namespace engine
