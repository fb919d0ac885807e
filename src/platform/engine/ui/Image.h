#pragma once
// An image widget: a sprite tinted by the colour. In filled mode only the fill amount (0..1) of it
// shows, for progress bars and gauges.
#include <glm/vec2.hpp>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// How a front end draws the image's rectangle: rounded corners, a soft shadow under it, an outline
// and a light sheen on its upper half. Lengths in canvas units; the default is a plain rectangle.
struct ImageShape {
  float cornerRadius = 0.0f;
  Color shadow = colors::clear;
  glm::vec2 shadowOffset{0.0f, -4.0f};  // y up, as the canvas counts
  float shadowSoftness = 6.0f;
  Color outline = colors::clear;
  float outlineWidth = 0.0f;
  float sheen = 0.0f;  // 0..1: how much lighter the upper half is drawn
  friend bool operator==(const ImageShape&, const ImageShape&) = default;
};

class Image final : public Graphic {
 public:
  const SpritePtr& sprite() const noexcept { return sprite_; }
  void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  ImageType type() const noexcept { return type_; }
  void setType(ImageType type) noexcept { type_ = type; }
  FillMethod fillMethod() const noexcept { return fillMethod_; }
  void setFillMethod(FillMethod method) noexcept { fillMethod_ = method; }
  // Which end the fill starts from: 0 left/bottom (radial: bottom), 1 right/top (radial: right) ...
  int fillOrigin() const noexcept { return fillOrigin_; }
  void setFillOrigin(int origin) noexcept { fillOrigin_ = origin; }
  float fillAmount() const noexcept { return fillAmount_; }
  // Clamped to 0..1 (a value that is not a number reads as 0).
  void setFillAmount(float amount) noexcept;
  bool preserveAspect() const noexcept { return preserveAspect_; }
  void setPreserveAspect(bool preserve) noexcept { preserveAspect_ = preserve; }
  const ImageShape& shape() const noexcept { return shape_; }
  void setShape(const ImageShape& shape) noexcept { shape_ = shape; }

 private:
  SpritePtr sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
  ImageShape shape_;
};

}  // namespace engine::ui
