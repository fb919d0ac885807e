#pragma once
// Registers every scene of the build with the engine's scene catalogue.
namespace engine {
class SceneManager;
}

namespace content {

void registerScenes(engine::SceneManager& scenes);

}  // namespace content
