/*
 * Fills the four car texts from the selected car's race template, without creating a car: the
 * figures are read from the template's own components. Where a part is missing a dash is shown.
 */
#include "content/scenes/CarParamsTexts.h"

#include <cmath>
#include <string>

#include "platform/engine/ui/Text.h"
#include "platform/kit/CarController.h"
#include "platform/kit/Presets.h"
#include "platform/physics/Rigidbody.h"

namespace content {
namespace {

// A text that is not set is skipped, so a screen may show only some of the four.
void show(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (engine::ui::Text* present = text.get()) present->setText(std::move(value));
}

std::string driveName(kit::DriveType drive) {
  switch (drive) {
    case kit::DriveType::AWD: return "AWD";
    case kit::DriveType::FWD: return "FWD";
    case kit::DriveType::RWD: return "RWD";
  }
  return "-";
}

// Rounds to the nearest whole number, halves away from zero: 349.5 gives "350".
std::string whole(float value) { return std::to_string(static_cast<long>(std::lround(value))); }

}  // namespace

void CarParamsTexts::SelectCar(const kit::CarPreset& car) {
  const engine::SceneObject* raceCar = car.raceTemplateObject();
  const kit::CarController* controller = raceCar != nullptr ? raceCar->getComponent<kit::CarController>() : nullptr;
  if (controller == nullptr) {
    // Overwrites all four, so the figures of the car selected before do not stay on the screen.
    for (const auto* text : {&DriveText, &GearsText, &TorqueText, &MassText}) show(*text, "-");
    return;
  }
  const kit::CarConfig& config = controller->carConfig();
  const physics::Rigidbody* body = raceCar->getComponent<physics::Rigidbody>();
  show(DriveText, "Drive: " + driveName(config.DriveType));
  show(GearsText, "Gears: " + std::to_string(config.GearsRatio.size()));
  show(TorqueText, "Torque: " + whole(config.MaxMotorTorque) + " Nm");
  show(MassText, body != nullptr ? "Mass: " + whole(body->mass()) + " kg" : "Mass: -");
}

}  // namespace content
