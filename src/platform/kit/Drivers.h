#pragma once
// Who drives a car. The player's car normally carries an input driver; with the kit's
// `aiDrivesPlayerCar` option (headless self-play, the benchmark) the race set-up hands it to an AI
// driver instead: the AI driver is added enabled and the input driver is disabled, as for a car
// that carries an AI driver in a debug scene.
namespace kit {

class AiDriver;
class CarController;
class InputDriver;

struct DrivingOptions {
  static inline bool aiDrivesPlayerCar = false;
};

// Adds an AI driver when there is none, enables it, and disables any input driver.
AiDriver& giveCarToAi(CarController& car);
// Adds an input driver when there is none, enables it, and disables any AI driver.
InputDriver& giveCarToPlayer(CarController& car);
// The player's car as the option wants it.
void setUpPlayerDriver(CarController& car);

}  // namespace kit
