#pragma once
// The few widget shapes the race HUD is made of, on top of the scenes' builders: groups pinned to a
// corner or an edge of the screen, dark panes behind texts, coloured buttons. Positions and sizes
// are canvas units of the 1280 x 720 reference screen.
#include <string>

#include <glm/vec2.hpp>

#include "content/scenes/Theme.h"
#include "platform/engine/media/Color.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace cityrace::hud {

// The HUD's own colours beside the theme's palette.
namespace colours {
inline const engine::Color pane = content::theme::palette::hudPane;
inline const engine::Color shade{0.0f, 0.0f, 0.0f, 0.6f};
inline const engine::Color accent = content::theme::palette::gold;
inline const engine::Color caption{0.75f, 0.78f, 0.85f, 1.0f};
inline const engine::Color go{0.15f, 0.65f, 0.25f, 0.85f};
inline const engine::Color stop{0.75f, 0.2f, 0.15f, 0.85f};
inline const engine::Color steer{0.2f, 0.3f, 0.45f, 0.85f};
inline const engine::Color weapon{0.85f, 0.45f, 0.1f, 0.9f};
inline const engine::Color tool{0.25f, 0.25f, 0.3f, 0.85f};
}  // namespace colours

// Anchors the widget at a point of its parent (0..1 each way, the pivot at the same point of
// itself), `offset` away from it.
void pin(engine::SceneObject& widget, glm::vec2 anchor, glm::vec2 offset);
// Makes the widget cover its whole parent.
void stretch(engine::SceneObject& widget);

// A group over the whole parent that takes no pointer presses itself.
engine::SceneObject& addLayer(engine::SceneObject& parent, std::string name, bool shown = true);
// A dark pane pinned to the parent; it takes no pointer presses.
engine::SceneObject& addPane(engine::SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 offset,
                             glm::vec2 size, engine::Color colour = colours::pane);
// A text of the given size and colour centred in its rectangle (relative to the parent's centre).
engine::ui::Text& addLabel(engine::SceneObject& parent, std::string name, std::string text, glm::vec2 position,
                           glm::vec2 size, int fontSize, engine::Color colour = engine::colors::white);
// A button with a bold label, pinned to the parent, in its own colour.
engine::ui::Button& addHudButton(engine::SceneObject& parent, std::string name, std::string label, glm::vec2 anchor,
                                 glm::vec2 offset, glm::vec2 size, engine::Color colour);

// Puts a drawn icon (a named sprite) on the button as its child "Icon": a square button shows only
// the icon (its label stays, unseen), a wide one the icon at its left and the label beside it.
engine::ui::Image& addIcon(engine::ui::Button& button, const std::string& iconName);

}  // namespace cityrace::hud
