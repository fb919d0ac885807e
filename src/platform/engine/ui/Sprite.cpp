/*
 * Builds sprites through two factories, the only way in because the constructor is private; that
 * is also why they use new and not std::make_shared.
 */
#include "platform/engine/ui/Sprite.h"

#include <stdexcept>

namespace engine::ui {

std::shared_ptr<Sprite> Sprite::named(std::string name) {
  return std::shared_ptr<Sprite>(new Sprite(std::move(name), nullptr, glm::vec4(0.0f), glm::vec2(0.5f)));
}

std::shared_ptr<Sprite> Sprite::fromTexture(TexturePtr texture, glm::vec4 region, glm::vec2 pivot, std::string name) {
  if (!texture) throw std::invalid_argument("a sprite needs a texture");
  // A region may touch the far edge: in a texture 64 wide, x 32 with width 32 passes and width 33
  // throws.
  const bool inside = region.x >= 0.0f && region.y >= 0.0f && region.z > 0.0f && region.w > 0.0f &&
                      region.x + region.z <= static_cast<float>(texture->width()) &&
                      region.y + region.w <= static_cast<float>(texture->height());
  if (!inside) throw std::invalid_argument("sprite region lies outside texture '" + texture->name() + "'");
  // Has to read the texture's name before the pointer is moved away below.
  if (name.empty()) name = texture->name();
  return std::shared_ptr<Sprite>(new Sprite(std::move(name), std::move(texture), region, pivot));
}

}  // namespace engine::ui
