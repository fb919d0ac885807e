#pragma once
// The sign-out button of the hub screens: the accounts client forgets the session and the sign-in
// scene loads, with the click sound of the "MenuManager" object it adds to the scene.
#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace content {

engine::ui::Button& addSignOutButton(engine::SceneObject& parent, glm::vec2 position);

}  // namespace content
