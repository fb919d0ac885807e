/*
 * Keeps the colour, strength and shadow mode of a light as plain values for others to read; no
 * lighting is computed here.
 */
#pragma once
// The scene's sun: a directional light shining along its object's forward axis.
#include "platform/engine/Component.h"
#include "platform/engine/media/Color.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

class Light final : public Component {
 public:
  Color color() const noexcept { return color_; }
  void setColor(Color color) noexcept { color_ = color; }
  float intensity() const noexcept { return intensity_; }
  // Anything below zero is stored as 0, but there is no upper limit: 3 stays 3.
  void setIntensity(float intensity) noexcept { intensity_ = intensity < 0.0f ? 0.0f : intensity; }
  LightShadows shadows() const noexcept { return shadows_; }
  void setShadows(LightShadows shadows) noexcept { shadows_ = shadows; }

 private:
  Color color_ = colors::white;
  float intensity_ = 1.0f;
  LightShadows shadows_ = LightShadows::Soft;
};

}  // namespace engine
