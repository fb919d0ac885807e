#pragma once
// A car of a room race as the race controller sees it: the car and the player who owns it. The
// networked car behaviour of online play implements it and reports itself to the controller when
// it starts in the race scene (GameController::AddMultiplayerCar).
namespace kit {
class CarController;
}

namespace race {

class NetworkedCar {
 public:
  virtual ~NetworkedCar() = default;
  virtual kit::CarController* car() const = 0;
  // The actor number of the player whose network view owns the car.
  virtual int ownerActorNumber() const = 0;
  virtual bool isMine() const = 0;
};

}  // namespace race
