/*
 * Runs a state machine over the states and transitions of a controller. Each update advances the
 * current state's time, fires the events passed on the way, applies the state's motion and then
 * takes at most one transition. Parameters set by game code are checked against their declared
 * type and read by the transition conditions. State changes by play, crossFade, restart or a
 * transition all go through enter, which calls the exit and enter behaviours. State pointers point
 * into the controller, so they are dropped when it is replaced.
 */
#include "platform/engine/media/Animator.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/media/StateMachineBehaviour.h"

namespace engine {

namespace {
const char* typeName(AnimatorParameterType type) noexcept {
  switch (type) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

// currentStateName and previousStateName return references, so the empty name must outlive the
// call.
const std::string noName;
}  // namespace

void Animator::setController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  values_.clear();
  if (controller_) {
    for (const AnimatorParameter& p : controller_->parameters()) values_.insert_or_assign(p.name, Value{p.type, p.defaultValue});
  }
  // Cleared before restart, so the old controller's state gets no onStateExit.
  current_ = nullptr;
  previous_ = nullptr;
  if (isActiveAndEnabled()) restart();
}

// Returns the value only if the name exists with the asked type. Otherwise it logs a warning and
// returns null, which makes setters do nothing and getters return false or 0.
const Animator::Value* Animator::lookup(std::string_view name, AnimatorParameterType type) const {
  const auto complain = [&](const std::string& why) {
    sceneObject().engine().log().warning("animator on '" + this->name() + "': " + why);
    return nullptr;
  };
  if (!controller_) return complain("no controller to take parameter '" + std::string(name) + "'");
  const auto it = values_.find(name);
  if (it == values_.end()) return complain("parameter '" + std::string(name) + "' does not exist");
  if (it->second.type != type) {
    return complain("parameter '" + std::string(name) + "' is of type " + typeName(it->second.type) + ", not " +
                    typeName(type));
  }
  return &it->second;
}

void Animator::setBool(std::string_view name, bool value) {
  // lookup is const because the getters share it; the cast is sound here as this method is not
  // const and values_ is its own member.
  if (const Value* v = lookup(name, AnimatorParameterType::Bool)) const_cast<Value*>(v)->value = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) const {
  const Value* v = lookup(name, AnimatorParameterType::Bool);
  return v != nullptr && v->value != 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
  // All types are stored as a float, so conditions can compare any of them with a threshold.
  if (const Value* v = lookup(name, AnimatorParameterType::Int)) const_cast<Value*>(v)->value = static_cast<float>(value);
}

int Animator::getInteger(std::string_view name) const {
  const Value* v = lookup(name, AnimatorParameterType::Int);
  return v != nullptr ? static_cast<int>(v->value) : 0;
}

void Animator::setFloat(std::string_view name, float value) {
  if (const Value* v = lookup(name, AnimatorParameterType::Float)) const_cast<Value*>(v)->value = value;
}

float Animator::getFloat(std::string_view name) const {
  const Value* v = lookup(name, AnimatorParameterType::Float);
  return v != nullptr ? v->value : 0.0f;
}

void Animator::setTrigger(std::string_view name) {
  // The trigger stays set until a transition that names it is taken, it is reset, or the animator
  // is disabled or restarted.
  if (const Value* v = lookup(name, AnimatorParameterType::Trigger)) const_cast<Value*>(v)->value = 1.0f;
}

void Animator::resetTrigger(std::string_view name) {
  if (const Value* v = lookup(name, AnimatorParameterType::Trigger)) const_cast<Value*>(v)->value = 0.0f;
}

bool Animator::hasParameter(std::string_view name) const { return values_.find(name) != values_.end(); }

const AnimatorState* Animator::stateNamed(std::string_view state) const {
  const AnimatorState* found = controller_ ? controller_->findState(state) : nullptr;
  if (found == nullptr) sceneObject().engine().log().warning("animator on '" + name() + "' has no state '" + std::string(state) + "'");
  return found;
}

void Animator::play(std::string_view state, float normalizedTime) {
  if (const AnimatorState* found = stateNamed(state)) enter(*found, normalizedTime, 0.0f);
}

void Animator::crossFade(std::string_view state, float durationSeconds) {
  if (const AnimatorState* found = stateNamed(state)) enter(*found, 0.0f, durationSeconds);
}

const std::string& Animator::currentStateName() const noexcept { return current_ ? current_->name : noName; }

const std::string& Animator::previousStateName() const noexcept {
  return previous_ != nullptr && isInTransition() ? previous_->name : noName;
}

float Animator::transitionProgress() const noexcept {
  return isInTransition() ? fadeElapsed_ / fadeDuration_ : 1.0f;
}

AnimatorStateInfo Animator::info(const AnimatorState& state) const {
  // Only the current state has a running time; for any other state the time is given as 0.
  return {state.name, &state == current_ ? normalizedTime_ : 0.0f, state.length};
}

// The order matters to the callbacks: onStateExit still sees the old state as current, while
// onStateEnter sees the new one with its times already set. The pose comes last.
void Animator::enter(const AnimatorState& state, float normalizedTime, float fadeSeconds) {
  if (current_ != nullptr) {
    const AnimatorStateInfo leaving = info(*current_);
    for (const auto& behaviour : current_->behaviours) behaviour->onStateExit(*this, leaving);
  }
  // Without a fade there is nothing to blend from, so no previous state is kept.
  previous_ = fadeSeconds > 0.0f ? current_ : nullptr;
  current_ = &state;
  normalizedTime_ = normalizedTime;
  fadeDuration_ = fadeSeconds > 0.0f ? fadeSeconds : 0.0f;
  fadeElapsed_ = 0.0f;
  const AnimatorStateInfo entering = info(state);
  for (const auto& behaviour : state.behaviours) behaviour->onStateEnter(*this, entering);
  pose();
}

// Goes back to the default state with triggers lowered; other parameters keep their values.
// Clearing current_ first means no onStateExit is called.
void Animator::restart() {
  for (auto& [name, value] : values_) {
    if (value.type == AnimatorParameterType::Trigger) value.value = 0.0f;
  }
  current_ = nullptr;
  previous_ = nullptr;
  fadeDuration_ = 0.0f;
  if (controller_ && controller_->defaultState() != nullptr) enter(*controller_->defaultState(), 0.0f, 0.0f);
}

void Animator::onEnable() { restart(); }

void Animator::onDisable() {
  for (auto& [name, value] : values_) {
    if (value.type == AnimatorParameterType::Trigger) value.value = 0.0f;
  }
}

void Animator::update() {
  const Time& time = sceneObject().engine().time();
  advance((updateMode_ == UpdateMode::Normal ? time.deltaTime() : time.unscaledDeltaTime()) * speed_);
}

void Animator::runEvents(const AnimatorState& state, float from, float to) {
  // Standing still or playing backwards fires no events.
  if (state.events.empty() || !(to > from)) return;
  // Each event fires when its point of the cycle falls in [from, to); looping states pass it once
  // per cycle.
  for (const AnimationEvent& event : state.events) {
    if (!event.call) continue;
    if (!state.loop) {
      if (event.time >= from && event.time < to) event.call(*this);
      continue;
    }
    // Starts at the first occurrence not before from. For an event at 0.1 and a step from 0.9 to
    // 1.2, ceil(0.8) + 0.1 = 1.1, so it fires once. An occurrence exactly at to is left for the
    // next step.
    for (float at = std::ceil(from - event.time) + event.time; at < to; at += 1.0f) event.call(*this);
  }
}

void Animator::pose() {
  if (current_ == nullptr || !current_->motion) return;
  // A looping state uses the fraction, 2.3 giving 0.3, while others hold their end pose at 1.
  const float t = current_->loop ? normalizedTime_ - std::floor(normalizedTime_) : std::fmin(normalizedTime_, 1.0f);
  current_->motion(*this, t);
}

void Animator::advance(float seconds) {
  if (current_ == nullptr) return;
  const AnimatorState& state = *current_;
  const float stateSeconds = seconds * state.speed;
  const float from = normalizedTime_;
  // Normalized time counts cycles and isn't wrapped: 0.5 s in a 2 s state at speed 1 adds 0.25. A
  // state without length jumps to 1 as soon as time moves forward.
  const float to = state.length > 0.0f ? from + stateSeconds / state.length : (stateSeconds > 0.0f ? 1.0f : from);
  normalizedTime_ = to < 0.0f ? 0.0f : to;
  // The fade runs on elapsed time whatever the direction, and the state's own speed doesn't change
  // it.
  fadeElapsed_ += std::fabs(seconds);
  runEvents(state, from, to);
  if (current_ != &state) return;  // an event moved the machine
  pose();
  if (const AnimatorTransition* transition = firstReadyTransition()) take(*transition);
}

bool Animator::holds(const AnimatorCondition& condition) const {
  const auto it = values_.find(condition.parameter);
  // An unknown parameter fails every mode, even IfNot and NotEqual.
  if (it == values_.end()) return false;
  const float v = it->second.value;
  switch (condition.mode) {
    case ConditionMode::If: return v != 0.0f;
    case ConditionMode::IfNot: return v == 0.0f;
    case ConditionMode::Greater: return v > condition.threshold;
    case ConditionMode::Less: return v < condition.threshold;
    case ConditionMode::Equals: return v == condition.threshold;
    case ConditionMode::NotEqual: return v != condition.threshold;
  }
  return false;
}

const AnimatorTransition* Animator::firstReadyTransition() const {
  const auto ready = [&](const AnimatorTransition& t) {
    // With neither exit time nor conditions a transition waits for one full cycle; with conditions
    // alone it may go at any moment. As the time isn't wrapped, an exit time of 0.5 stays met in
    // later cycles.
    const std::optional<float> exitTime = t.exitTime ? t.exitTime : (t.conditions.empty() ? std::optional(1.0f) : std::nullopt);
    if (exitTime && normalizedTime_ < *exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
      if (!holds(c)) return false;
    }
    return true;
  };
  // Transitions without a from state apply to all states and are tried first. One leading to the
  // current state is skipped, or it would restart that state while its conditions hold. Within
  // each pass the first ready one in list order wins.
  for (const AnimatorTransition& t : controller_->transitions()) {
    if (t.from.empty() && t.to != current_->name && ready(t)) return &t;
  }
  for (const AnimatorTransition& t : controller_->transitions()) {
    if (t.from == current_->name && ready(t)) return &t;
  }
  return nullptr;
}

void Animator::take(const AnimatorTransition& transition) {
  // Triggers are used up only when their transition is taken, and before enter, so callbacks
  // already see them lowered and can set them again.
  for (const AnimatorCondition& c : transition.conditions) {
    auto it = values_.find(c.parameter);
    if (it != values_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.value = 0.0f;
  }
  enter(*controller_->findState(transition.to), 0.0f, transition.duration);
}

}  // namespace engine
