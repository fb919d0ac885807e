#pragma once
// Registers every scene of the build with the engine's scene catalogue. A race scene's track file
// that is missing or malformed is a kit::DataError.
namespace engine {
class SceneManager;
}

namespace content {

void registerScenes(engine::SceneManager& scenes);
// The showroom comes after every scene registered before it (the kit race scenes, whose number
// follows their track files): it takes the first build index that no scene holds.
void registerShowroomScene(engine::SceneManager& scenes);

}  // namespace content
