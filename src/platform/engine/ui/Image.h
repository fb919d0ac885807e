#pragma once
// An image widget: a sprite tinted by the colour. In filled mode only the fill amount (0..1) of it
// shows, for progress bars and gauges.
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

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

 private:
  SpritePtr sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
