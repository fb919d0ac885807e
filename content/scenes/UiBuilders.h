#pragma once
// Small builders for the widgets scenes are made of, so each scene file reads as its layout.
// Positions and sizes are canvas units of a 1280 x 720 reference screen, relative to the parent's
// centre.
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class Scene;
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace content {

// The reference screen: a window that covers it is this size.
inline const glm::vec2 referenceScreenSize{1280.0f, 720.0f};

// A screen-space canvas named "Canvas" and the scene's event system (pointer routing, focus).
engine::SceneObject& addCanvas(engine::Scene& scene);
// An empty rectangle, e.g. a panel that groups widgets.
engine::SceneObject& addPanel(engine::SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size);
engine::ui::Text& addText(engine::SceneObject& parent, std::string name, std::string text, glm::vec2 position,
                          glm::vec2 size, int fontSize = 32);
engine::ui::Image& addImage(engine::SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size);

}  // namespace content
