#pragma once
// Plays an animator controller on a scene object. Every frame while active and enabled it advances
// the current state by the frame time times speed, runs the state's motion and events, and takes
// the first transition whose conditions hold (transitions from any state first). Enabling it
// (again) starts over at the default state; parameter values are kept, pending triggers are not.
//
// A transition leaves the old state at once: the old state's behaviours get onStateExit, then the
// new state's get onStateEnter. During a cross-fade previousStateName() and transitionProgress()
// tell the front end how to blend.
#include <string>
#include <string_view>
#include <map>

#include "platform/engine/Behaviour.h"
#include "platform/engine/media/AnimatorController.h"
#include "platform/engine/media/StateMachineBehaviour.h"

namespace engine {

class Animator final : public Behaviour {
 public:
  enum class UpdateMode { Normal, UnscaledTime };  // unscaled keeps menus animating in a pause

  const AnimatorControllerPtr& controller() const noexcept { return controller_; }
  // Sets the machine up with the controller's defaults (entering its default state when running).
  void setController(AnimatorControllerPtr controller);
  float speed() const noexcept { return speed_; }
  void setSpeed(float speed) noexcept { speed_ = speed; }
  UpdateMode updateMode() const noexcept { return updateMode_; }
  void setUpdateMode(UpdateMode mode) noexcept { updateMode_ = mode; }

  // Parameters. An unknown name or a parameter of another type logs a warning and changes nothing
  // (getters then read false / 0).
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool hasParameter(std::string_view name) const;

  // Jumps to a state (at a normalized time) or cross-fades into it over seconds. An unknown state
  // logs a warning.
  void play(std::string_view state, float normalizedTime = 0.0f);
  void crossFade(std::string_view state, float durationSeconds);

  // The state it is in ("" without a controller).
  const std::string& currentStateName() const noexcept;
  bool isInState(std::string_view state) const noexcept { return currentStateName() == state; }
  float normalizedTime() const noexcept { return normalizedTime_; }
  bool isInTransition() const noexcept { return fadeDuration_ > 0.0f && fadeElapsed_ < fadeDuration_; }
  // The state being faded out ("" when none) and how far the fade has come (1 when none).
  const std::string& previousStateName() const noexcept;
  float transitionProgress() const noexcept;

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  struct Value {
    AnimatorParameterType type;
    float value;
  };

  // The parameter's value when it exists with that type; else logs why not and returns nullptr.
  const Value* lookup(std::string_view name, AnimatorParameterType type) const;
  // The controller's state of that name; else logs and returns nullptr.
  const AnimatorState* stateNamed(std::string_view state) const;
  bool holds(const AnimatorCondition& condition) const;
  const AnimatorTransition* firstReadyTransition() const;
  void take(const AnimatorTransition& transition);
  void enter(const AnimatorState& state, float normalizedTime, float fadeSeconds);
  void advance(float seconds);
  void runEvents(const AnimatorState& state, float from, float to);
  void pose();
  void restart();
  AnimatorStateInfo info(const AnimatorState& state) const;

  AnimatorControllerPtr controller_;
  std::map<std::string, Value, std::less<>> values_;
  const AnimatorState* current_ = nullptr;
  const AnimatorState* previous_ = nullptr;
  float normalizedTime_ = 0.0f;
  float fadeDuration_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  float speed_ = 1.0f;
  UpdateMode updateMode_ = UpdateMode::Normal;
};

}  // namespace engine
