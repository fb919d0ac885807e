#pragma once
// A paint colour with its smoothness, passed around as a whole record.
#include <glm/vec4.hpp>

namespace kit {

class CarColorPreset {
 public:
  CarColorPreset() = default;
  CarColorPreset(glm::vec4 color, float smoothness) : m_Color(color), m_Smoothness(smoothness) {}

  glm::vec4 Color() const noexcept { return m_Color; }
  float Smoothness() const noexcept { return m_Smoothness; }

  friend bool operator==(const CarColorPreset&, const CarColorPreset&) = default;

 private:
  glm::vec4 m_Color{1.0f};  // RGBA
  float m_Smoothness = 0.5f;
};

}  // namespace kit
