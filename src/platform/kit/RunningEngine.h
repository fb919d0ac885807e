#pragma once
// The kit's services work on the current engine; asking for it without one is a programming error.
namespace engine {
class Engine;
}

namespace kit {

// The current engine; std::logic_error naming `user` when there is none.
engine::Engine& runningEngine(const char* user);

}  // namespace kit
