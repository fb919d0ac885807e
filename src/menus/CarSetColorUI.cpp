/*
 * Rebuilds a row of swatches for the selected car and keeps the highlight, the stored choice and
 * the paint in step. SelectCar hides the old swatches, then shows, fills and wires one per colour,
 * each supplied by SwatchAt. It ends by painting the colour index read from the profile. A press
 * runs OnSwatchPressed, which moves the highlight, stores the index and paints again, using the
 * car and painter that SelectCar saved.
 */
#include "menus/CarSetColorUI.h"

#include <string>

#include "menus/ColorPresentUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/kit/ISetColor.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/Presets.h"

namespace menus {

void CarSetColorUI::awake() {
  if (ColorPresentUI* reference = ColorPresentRef.get()) reference->sceneObject().setActive(false);
}

void CarSetColorUI::SelectCar(const kit::CarPreset& car, kit::ISetColor* painter) {
  CurrentCar = &car;
  // Held as a component reference, so a display car destroyed later reads as null. A painter that
  // is not a component is dropped here and nothing is painted.
  CarOnScene = dynamic_cast<engine::Component*>(painter);
  for (const engine::Ref<ColorPresentUI>& swatch : Colors) {
    if (ColorPresentUI* present = swatch.get()) {
      present->SelectColor(false);
      present->sceneObject().setActive(false);
    }
  }
  const int colorCount = static_cast<int>(car.availableColors.size());
  int swatchCount = 0;
  for (int i = 0; i < colorCount; ++i) {
    // With MaxColors at 7, i = 7 is the eighth colour: it logs the error and ends the loop with
    // seven swatches.
    if (i + 1 > MaxColors) {
      engine().log().error("In carPreset(" + car.caption +
                           ") Available colors are greater than the maximum count (Max count is " +
                           std::to_string(MaxColors) + ")");
      break;
    }
    ColorPresentUI* swatch = SwatchAt(i);
    if (swatch == nullptr) break;
    swatch->sceneObject().setActive(true);
    swatch->SelectColor(false);
    swatch->InitColor(car.availableColors[static_cast<std::size_t>(i)]);
    if (engine::ui::Button* button = swatch->GetButton()) {
      // Swatches are reused between cars, so the earlier listener must go first or one press would
      // be handled several times.
      button->onClick().removeAllListeners();
      const engine::Ref<CarSetColorUI> self(*this);
      button->onClick().addListener([self, i] {
        if (CarSetColorUI* panel = self.get()) panel->OnSwatchPressed(i);
      });
    }
    swatchCount = i + 1;
  }
  // A stored colour beyond the last swatch has nothing to highlight but still paints the car.
  const int stored = kit::PlayerProfile::colorIndex(car.caption, colorCount);
  if (stored < swatchCount) Colors[static_cast<std::size_t>(stored)]->SelectColor(true);
  Paint(stored);
}

ColorPresentUI* CarSetColorUI::SwatchAt(int index) {
  const auto slot = static_cast<std::size_t>(index);
  if (slot < Colors.size() && Colors[slot]) return Colors[slot].get();
  ColorPresentUI* reference = ColorPresentRef.get();
  if (reference == nullptr) {
    engine().log().error("CarSetColorUI on '" + name() + "' has no ColorPresentRef to make swatches from");
    return nullptr;
  }
  ColorPresentUI& made =
      *engine().instantiate(reference->sceneObject(), reference->transform().parent()).getComponent<ColorPresentUI>();
  // Places count from the template's own position: with an offset of 40 and a width of 60, index 2
  // lands 200 to its right.
  if (auto* rect = made.getComponent<engine::ui::RectTransform>()) {
    const glm::vec2 place = rect->anchoredPosition();
    rect->setAnchoredPosition({place.x + (OffsetBetweenPresets + rect->rect().width()) * static_cast<float>(index), place.y});
  }
  // SelectCar asks for indices in rising order, so a new slot is the next one past the end and
  // appending puts the swatch at its index.
  if (slot < Colors.size()) {
    Colors[slot] = made;
  } else {
    Colors.emplace_back(made);
  }
  return &made;
}

void CarSetColorUI::OnSwatchPressed(int index) {
  for (const engine::Ref<ColorPresentUI>& swatch : Colors) {
    if (ColorPresentUI* present = swatch.get()) present->SelectColor(false);
  }
  if (CurrentCar != nullptr) kit::PlayerProfile::setColorIndex(CurrentCar->caption, index);
  // The list never shrinks, so the index captured by the listener stays in range.
  if (ColorPresentUI* pressed = Colors[static_cast<std::size_t>(index)].get()) pressed->SelectColor(true);
  Paint(index);
}

void CarSetColorUI::Paint(int index) {
  if (CurrentCar == nullptr) return;
  if (auto* painter = dynamic_cast<kit::ISetColor*>(CarOnScene.get())) painter->SetColor(CurrentCar->color(index));
}

}  // namespace menus
