#pragma once
// The parts of a track card template, found by child path: child 0 the glow image, child 1 the
// picture image with its button, child 2 the label holder (child 2/0 the track text, child 2/1
// the city name image). A part missing from a template is skipped.
#include <initializer_list>
#include <string>

#include <glm/vec3.hpp>

#include "platform/engine/ui/Sprite.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace menus::trackselect {

inline constexpr int glowPart = 0;
inline constexpr int picturePart = 1;
inline constexpr int labelPart = 2;

engine::SceneObject* cardPart(engine::SceneObject& card, std::initializer_list<int> path);
void setPartSprite(engine::SceneObject& card, std::initializer_list<int> path, engine::ui::SpritePtr sprite);
void setPartText(engine::SceneObject& card, std::initializer_list<int> path, std::string text);
void setPartActive(engine::SceneObject& card, std::initializer_list<int> path, bool active);
// Locks the card: its picture's button stops taking clicks.
void lockPicture(engine::SceneObject& card);

// A card grows or shrinks to size over 0.2 s with spring easing, in local space.
void springScale(engine::Transform& card, glm::vec3 size);

}  // namespace menus::trackselect
