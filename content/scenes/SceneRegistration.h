#pragma once
// Registers every scene of the build with the engine's scene catalogue. A race scene's track file
// that is missing or malformed is a kit::DataError.
namespace engine {
class SceneManager;
}

namespace content {

void registerScenes(engine::SceneManager& scenes);

}  // namespace content
