#include "platform/engine/media/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimatorController& AnimatorController::addParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  std::erase_if(parameters_, [&](const AnimatorParameter& p) { return p.name == name; });
  parameters_.push_back({std::move(name), type, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::addBool(std::string name, bool defaultValue) {
  return addParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}

AnimatorController& AnimatorController::addInt(std::string name, int defaultValue) {
  return addParameter(std::move(name), AnimatorParameterType::Int, static_cast<float>(defaultValue));
}

AnimatorController& AnimatorController::addFloat(std::string name, float defaultValue) {
  return addParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
  return addParameter(std::move(name), AnimatorParameterType::Trigger, 0.0f);
}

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

AnimatorController& AnimatorController::addTransition(AnimatorTransition transition) {
  const auto require = [&](bool ok, const std::string& what) {
    if (!ok) throw std::invalid_argument("animator controller '" + name_ + "': transition names unknown " + what);
  };
  require(transition.from.empty() || findState(transition.from) != nullptr, "state '" + transition.from + "'");
  require(findState(transition.to) != nullptr, "state '" + transition.to + "'");
  for (const AnimatorCondition& condition : transition.conditions) {
    require(findParameter(condition.parameter) != nullptr, "parameter '" + condition.parameter + "'");
  }
  transitions_.push_back(std::move(transition));
  return *this;
}

const AnimatorParameter* AnimatorController::findParameter(std::string_view name) const noexcept {
  const auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.name == name; });
  return it == parameters_.end() ? nullptr : &*it;
}

const AnimatorState* AnimatorController::findState(std::string_view name) const noexcept {
  const auto it = std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name == name; });
  return it == states_.end() ? nullptr : it->get();
}

const AnimatorState* AnimatorController::defaultState() const noexcept {
  return states_.empty() ? nullptr : states_[defaultState_].get();
}

}  // namespace engine
