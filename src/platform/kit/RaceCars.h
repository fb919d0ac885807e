#pragma once
// The cars racing: the registered race's, or every car of the loaded scenes when no race is
// registered.
#include <vector>

#include "platform/engine/Ref.h"

namespace engine {
class Engine;
}

namespace kit {

class CarController;

std::vector<engine::Ref<CarController>> raceCars(engine::Engine& engine);

}  // namespace kit
