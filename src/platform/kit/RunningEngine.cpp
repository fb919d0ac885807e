/*
 * Hands callers the current engine as a reference, turning its absence into a logic_error that
 * names who asked.
 */
#include "platform/kit/RunningEngine.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"

namespace kit {

engine::Engine& runningEngine(const char* user) {
  engine::Engine* engine = engine::Engine::current();
  if (engine == nullptr) throw std::logic_error(std::string(user) + " needs a running engine");
  return *engine;
}

}  // namespace kit
