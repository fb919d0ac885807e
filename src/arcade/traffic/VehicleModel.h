#pragma once
// A plain record of a vehicle's driving state: anyone reads it, only the record itself writes it.
// Nothing in the game fills or reads it yet.
namespace Assets::Script::Model {

class VehicleModel {
 public:
  float CurrentSteerAngle() const noexcept { return currentSteerAngle_; }
  bool Skidding() const noexcept { return skidding_; }
  float BrakeInput() const noexcept { return brakeInput_; }
  float Revs() const noexcept { return revs_; }
  float AccelInput() const noexcept { return accelInput_; }

 private:
  float currentSteerAngle_ = 0.0f;
  bool skidding_ = false;
  float brakeInput_ = 0.0f;
  float revs_ = 0.0f;
  float accelInput_ = 0.0f;
};

}  // namespace Assets::Script::Model
