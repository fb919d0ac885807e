/*
 * Fills and searches the tables of an animation state machine: parameters, states and transitions.
 * States and parameters have to be added before the transitions that name them, because names are
 * checked as each call is made and an unknown one throws. addTransition appends a bare transition
 * and hands back a builder, whose chained calls then fill in that same entry.
 */
#include "platform/engine/media/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// Erases before it appends, so a name occurs once at most; a parameter added again moves to the
// end of the list and takes the new type and default.
AnimatorController& AnimatorController::addParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  std::erase_if(parameters_, [&](const AnimatorParameter& p) { return p.name == name; });
  parameters_.push_back({std::move(name), type, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::addBool(std::string name, bool defaultValue) {
  return addParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}

// Every default is held as a float, which keeps whole numbers up to 16,777,216 in magnitude exact.
AnimatorController& AnimatorController::addInt(std::string name, int defaultValue) {
  return addParameter(std::move(name), AnimatorParameterType::Int, static_cast<float>(defaultValue));
}

AnimatorController& AnimatorController::addFloat(std::string name, float defaultValue) {
  return addParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
  return addParameter(std::move(name), AnimatorParameterType::Trigger, 0.0f);
}

// The state lives on the heap, so the returned reference stays good when later additions make the
// list grow.
AnimatorState& AnimatorController::addState(std::string name) {
  if (findState(name) != nullptr) throw std::invalid_argument("animator controller '" + name_ + "' already has state '" + name + "'");
  auto state = std::make_unique<AnimatorState>();
  state->name = std::move(name);
  states_.push_back(std::move(state));
  return *states_.back();
}

void AnimatorController::setDefaultState(std::string_view name) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i]->name == name) {
      defaultState_ = i;
      return;
    }
  }
  throw std::invalid_argument("animator controller '" + name_ + "' has no state '" + std::string(name) + "'");
}

TransitionBuilder AnimatorController::addTransition(std::string from, std::string to) {
  // Only from may be empty: ("", "Shown") skips the lookup for from but still needs a state named
  // "Shown".
  for (const std::string* state : {&from, &to}) {
    if ((state == &to || !state->empty()) && findState(*state) == nullptr) {
      throw std::invalid_argument("animator controller '" + name_ + "': transition names unknown state '" + *state + "'");
    }
  }
  AnimatorTransition transition;
  transition.from = std::move(from);
  transition.to = std::move(to);
  transitions_.push_back(std::move(transition));
  return TransitionBuilder(*this, transitions_.size() - 1);
}

// Looks the entry up by index on every call, since a reference would dangle once another
// addTransition made the vector reallocate. The controller must outlive the builder.
AnimatorTransition& TransitionBuilder::transition() const { return controller_.transitions_[index_]; }

TransitionBuilder& TransitionBuilder::when(ConditionMode mode, std::string parameter, float threshold) {
  if (controller_.findParameter(parameter) == nullptr) {
    throw std::invalid_argument("animator controller '" + controller_.name() + "': transition names unknown parameter '" +
                                parameter + "'");
  }
  transition().conditions.push_back({mode, std::move(parameter), threshold});
  return *this;
}

// Zero counts as a set exit time, which differs from never calling this.
TransitionBuilder& TransitionBuilder::exitTime(float normalized) {
  transition().exitTime = normalized;
  return *this;
}

TransitionBuilder& TransitionBuilder::fade(float seconds) {
  transition().duration = seconds;
  return *this;
}

// The pointer leads into the vector itself, so adding another parameter can invalidate it.
const AnimatorParameter* AnimatorController::findParameter(std::string_view name) const noexcept {
  const auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.name == name; });
  return it == parameters_.end() ? nullptr : &*it;
}

const AnimatorState* AnimatorController::findState(std::string_view name) const noexcept {
  const auto it = std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name == name; });
  return it == states_.end() ? nullptr : it->get();
}

// Null only while there are no states; the index starts at 0 and otherwise comes from a state that
// was found, and states are not removed.
const AnimatorState* AnimatorController::defaultState() const noexcept {
  return states_.empty() ? nullptr : states_[defaultState_].get();
}

}  // namespace engine
