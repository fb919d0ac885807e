#pragma once
// Draws the engine's widget model over the scene: root canvases by sorting order, each subtree in
// hierarchy order (parents under children, earlier siblings under later ones); images (flat or
// with a texture sprite, filled mode), texts with rich-text colours, the state colours of buttons
// and other widgets (blended over their fade duration), toggles, input fields (masked text and a
// caret while focused), sliders, dropdowns (the open list above everything) and scroll views
// (content clipped to the viewport).
// Needs a current OpenGL context.
#include <memory>

#include <glm/vec2.hpp>

#include "platform/frontend/DrawCounts.h"

namespace engine {
class Engine;
}

namespace frontend {

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Tells the root canvases the screen size, then draws them into the default framebuffer.
  // Returns what it drew.
  DrawCounts draw(engine::Engine& engine, glm::ivec2 screenSize);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace frontend
