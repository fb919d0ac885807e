#pragma once
// A picture to show in an image: a name (the front end finds named pictures among the assets) or
// a region of a texture in memory (a downloaded image).
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/media/Texture.h"

namespace engine::ui {

class Sprite {
 public:
  // A picture known by name.
  static std::shared_ptr<Sprite> named(std::string name);
  // A region (x, y, width, height in pixels, y from the bottom) of a texture, with a pivot in
  // fractions of the region. Throws std::invalid_argument without a texture or for a region that
  // does not lie inside it.
  static std::shared_ptr<Sprite> fromTexture(TexturePtr texture, glm::vec4 region, glm::vec2 pivot,
                                             std::string name = {});

  const std::string& name() const noexcept { return name_; }
  const TexturePtr& texture() const noexcept { return texture_; }
  glm::vec4 region() const noexcept { return region_; }
  glm::vec2 pivot() const noexcept { return pivot_; }

 private:
  Sprite(std::string name, TexturePtr texture, glm::vec4 region, glm::vec2 pivot)
      : name_(std::move(name)), texture_(std::move(texture)), region_(region), pivot_(pivot) {}

  std::string name_;
  TexturePtr texture_;
  glm::vec4 region_{0.0f};
  glm::vec2 pivot_{0.5f};
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine::ui
