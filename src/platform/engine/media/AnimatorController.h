#pragma once
// The description of an animation state machine, written in code and shared by every animator
// that plays it: parameters with their defaults, named states (with an optional motion that poses
// the object, events at points of the cycle and state behaviours) and the transitions between them.
//
//   auto window = std::make_shared<AnimatorController>("Window");
//   window->addTrigger("Show").addTrigger("Hide");
//   window->addState("Hidden");
//   window->addState("Shown").length = 0.25f;
//   window->addTransition("", "Shown").when(ConditionMode::If, "Show");
//   window->addTransition("Shown", "Hidden").when(ConditionMode::If, "Hide").fade(0.1f);
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;
class StateMachineBehaviour;

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0.0f;  // bools and triggers: non-zero is set; ints: truncated
};

// If / IfNot test a bool or trigger; Greater, Less, Equals and NotEqual compare an int or float
// with the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never to the state it is in)
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold; triggers they test are consumed
  float duration = 0.0f;                      // cross-fade, seconds
  // When set, fires only once from has played this far (normalized). A transition with neither
  // conditions nor an exit time fires when from has played once (exit time 1).
  std::optional<float> exitTime;
};

struct AnimationEvent {
  float time = 0.0f;  // normalized point of the cycle, 0..1
  std::function<void(Animator&)> call;
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds of one cycle at speed 1
  bool loop = false;
  float speed = 1.0f;
  // Poses the object for a point of the cycle (normalized, clamped to 1 unless looping).
  std::function<void(Animator&, float)> motion;
  std::vector<AnimationEvent> events;
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

class AnimatorController;

// Completes a transition just added: conditions, exit time and cross-fade.
class TransitionBuilder {
 public:
  // Throws std::invalid_argument for a parameter the controller does not have.
  TransitionBuilder& when(ConditionMode mode, std::string parameter, float threshold = 0.0f);
  TransitionBuilder& exitTime(float normalized);
  TransitionBuilder& fade(float seconds);

 private:
  friend class AnimatorController;
  TransitionBuilder(AnimatorController& controller, std::size_t index) : controller_(controller), index_(index) {}
  AnimatorTransition& transition() const;

  AnimatorController& controller_;
  std::size_t index_;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  const std::string& name() const noexcept { return name_; }

  // Parameters; adding a name twice replaces the first.
  AnimatorController& addBool(std::string name, bool defaultValue = false);
  AnimatorController& addInt(std::string name, int defaultValue = 0);
  AnimatorController& addFloat(std::string name, float defaultValue = 0.0f);
  AnimatorController& addTrigger(std::string name);

  // The first state added is the default one. Throws std::invalid_argument for a name in use.
  AnimatorState& addState(std::string name);
  void setDefaultState(std::string_view name);
  // A transition from a state ("" for any state) to another. Throws std::invalid_argument when a
  // state it names does not exist.
  TransitionBuilder addTransition(std::string from, std::string to);

  const std::vector<AnimatorParameter>& parameters() const noexcept { return parameters_; }
  const AnimatorParameter* findParameter(std::string_view name) const noexcept;
  const std::vector<std::unique_ptr<AnimatorState>>& states() const noexcept { return states_; }
  const AnimatorState* findState(std::string_view name) const noexcept;
  const AnimatorState* defaultState() const noexcept;
  const std::vector<AnimatorTransition>& transitions() const noexcept { return transitions_; }

 private:
  AnimatorController& addParameter(std::string name, AnimatorParameterType type, float defaultValue);

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<std::unique_ptr<AnimatorState>> states_;  // stable addresses for addState's reference
  friend class TransitionBuilder;
  std::vector<AnimatorTransition> transitions_;
  std::size_t defaultState_ = 0;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
