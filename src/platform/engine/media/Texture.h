#pragma once
// A picture in memory: width x height pixels of 8-bit RGBA, rows from the top. Made by the front
// end from asset files and by web requests from downloaded images; drawn through sprites.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  // Throws std::invalid_argument unless width and height are positive and pixels holds
  // width * height * 4 bytes.
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> pixels);

  const std::string& name() const noexcept { return name_; }
  int width() const noexcept { return width_; }
  int height() const noexcept { return height_; }
  const std::vector<std::uint8_t>& pixels() const noexcept { return pixels_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
