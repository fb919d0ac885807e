#pragma once
// A captured frame: 8-bit RGBA pixels, rows from the top, as image files store them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace frontend {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // x from the left, y from the top.
  glm::u8vec4 at(int x, int y) const;
};

// Reads the picture OpenGL drew (rows from the bottom) into one with rows from the top.
Picture readFramebuffer(int width, int height);
// Writes a PNG file; false with the reason in error when it cannot.
bool writePng(const Picture& picture, const std::filesystem::path& file, std::string& error);
// Reads a PNG (or any picture stb reads) as RGBA; false with the reason in error.
bool readPng(const std::filesystem::path& file, Picture& picture, std::string& error);

}  // namespace frontend
