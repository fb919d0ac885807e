#pragma once
// The car chooser's colour panel: one swatch per colour the shown car offers (at most MaxColors),
// the profile's stored choice highlighted. Pressing a swatch stores the colour for the car in the
// player profile and paints the displayed car. Swatches are cloned from ColorPresentRef on demand,
// side by side, and reused for every car; a car with fewer colours hides the rest.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace kit {
class CarPreset;
class ISetColor;
}  // namespace kit

namespace menus {

class ColorPresentUI;

class CarSetColorUI final : public engine::Behaviour {
 public:
  engine::Ref<ColorPresentUI> ColorPresentRef;  // the swatch template, hidden once created
  float OffsetBetweenPresets = 40.0f;
  int MaxColors = 7;

  void awake() override;

  // Shows the car's colours; the painter (may be null) paints the displayed car. The car must
  // outlive the panel's use of it (presets live as long as the settings registry).
  void SelectCar(const kit::CarPreset& car, kit::ISetColor* painter);

  const std::vector<engine::Ref<ColorPresentUI>>& Swatches() const noexcept { return Colors; }

 private:
  ColorPresentUI* SwatchAt(int index);
  void OnSwatchPressed(int index);
  void Paint(int index);

  const kit::CarPreset* CurrentCar = nullptr;
  engine::Ref<engine::Component> CarOnScene;  // the painter, as the component it is
  std::vector<engine::Ref<ColorPresentUI>> Colors;
};

}  // namespace menus
