/*
 * Moves RGBA pictures between the OpenGL framebuffer, memory and image files. Pixels are tightly
 * packed, four bytes each, and the capture flips the rows so that the file functions need no
 * reordering.
 */
#include "platform/frontend/Picture.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/frontend/Gl.h"

namespace frontend {

glm::u8vec4 Picture::at(int x, int y) const {
  // The position must lie inside the picture, as nothing checks it here. With width 4, pixel (1,
  // 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Picture readFramebuffer(int width, int height) {
  Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)};
  std::vector<std::uint8_t> bottomUp(picture.rgba.size());
  // Asks for rows without padding, because the copy below takes each row as exactly width * 4
  // bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Flips the rows: with height 3, row 0 comes from row 2 and row 1 from itself.
  for (int y = 0; y < height; ++y) {
    std::memcpy(picture.rgba.data() + static_cast<std::size_t>(y) * row,
                bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
  }
  // The window's alpha is whatever the blending left; a screenshot is opaque.
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  return picture;
}

bool writePng(const Picture& picture, const std::filesystem::path& file, std::string& error) {
  if (picture.width <= 0 || picture.height <= 0) {
    error = "the picture is empty";
    return false;
  }
  if (stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4) == 0) {
    error = "cannot write '" + file.string() + "'";
    return false;
  }
  return true;
}

bool readPng(const std::filesystem::path& file, Picture& picture, std::string& error) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 makes stb expand the pixels to RGBA whatever the file holds; channels receives the
  // file's own count and is not used.
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    error = "cannot read '" + file.string() + "': " + stbi_failure_reason();
    return false;
  }
  // The picture is touched after a successful load, so a failure leaves its old contents in place.
  picture.width = width;
  picture.height = height;
  picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(pixels);
  return true;
}

}  // namespace frontend
