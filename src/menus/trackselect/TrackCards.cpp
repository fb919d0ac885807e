/*
 * Finds the parts of a card by walking child positions and changes their picture, text or active
 * state. The setters all go through cardPart, whose null result makes them do nothing, so callers
 * can use one set of paths for templates that differ.
 */
#include "menus/trackselect/TrackCards.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace menus::trackselect {

namespace {
constexpr float scaleSeconds = 0.2f;
}

// Steps down one child per number: {2, 1} goes from the card to its child 2 and then to that
// child's child 1. The walk stops with null at the first missing child, and an empty path gives
// the card itself.
engine::SceneObject* cardPart(engine::SceneObject& card, std::initializer_list<int> path) {
  engine::Transform* at = &card.transform();
  for (int child : path) {
    at = at->child(child);
    if (at == nullptr) return nullptr;
  }
  return &at->sceneObject();
}

// A part that exists but has no Image is skipped in the same way as a missing part.
void setPartSprite(engine::SceneObject& card, std::initializer_list<int> path, engine::ui::SpritePtr sprite) {
  engine::SceneObject* part = cardPart(card, path);
  if (auto* image = part ? part->getComponent<engine::ui::Image>() : nullptr) image->setSprite(std::move(sprite));
}

void setPartText(engine::SceneObject& card, std::initializer_list<int> path, std::string text) {
  engine::SceneObject* part = cardPart(card, path);
  if (auto* label = part ? part->getComponent<engine::ui::Text>() : nullptr) label->setText(std::move(text));
}

void setPartActive(engine::SceneObject& card, std::initializer_list<int> path, bool active) {
  if (engine::SceneObject* part = cardPart(card, path)) part->setActive(active);
}

void lockPicture(engine::SceneObject& card) {
  engine::SceneObject* part = cardPart(card, {picturePart});
  if (auto* button = part ? part->getComponent<engine::ui::Button>() : nullptr) button->setInteractable(false);
}

void springScale(engine::Transform& card, glm::vec3 size) {
  engine::tween::scale(card, size, scaleSeconds).ease(engine::tween::Ease::Spring);
}

}  // namespace menus::trackselect
