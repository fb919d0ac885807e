#pragma once
// Paints the renderer on its own scene object with a colour preset, through a property block of
// that renderer only: the shared material stays as it is, so parts sharing it keep their own paint.
#include "platform/engine/Behaviour.h"
#include "platform/kit/ISetColor.h"

namespace race {

class SetColorForMaskMaterial final : public engine::Behaviour, public kit::ISetColor {
 public:
  void SetColor(const kit::CarColorPreset& colorPreset) override;
};

}  // namespace race
