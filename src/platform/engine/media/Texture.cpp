/*
 * Rejects a picture at construction unless its sides are positive and its byte count matches them.
 */
#include "platform/engine/media/Texture.h"

#include <stdexcept>

namespace engine {

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> pixels)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)) {
  if (width_ <= 0 || height_ <= 0) throw std::invalid_argument("texture '" + name_ + "': size must be positive");
  // Widened before multiplying, because an int product could overflow for large sides.
  if (pixels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    throw std::invalid_argument("texture '" + name_ + "': pixel data does not match its size");
  }
}

}  // namespace engine
