#pragma once
// A frame that shows its children only inside its own rectangle, so a row that slides through it
// reads as a carousel: a scroll view whose player drags move nothing (the row is moved by its
// owner). Position and size as in UiBuilders.h.
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
}

namespace content {

engine::SceneObject& addClipFrame(engine::SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size);

}  // namespace content
