#pragma once
// The engine, gearbox and brakes of one car template, read by the car controller. A new record
// holds the defaults below.
#include <vector>

#include "platform/kit/Curve.h"

namespace kit {

enum class DriveType { AWD, FWD, RWD };

struct CarConfig {
  float MaxSteerAngle = 25.0f;  // degrees
  kit::DriveType DriveType = kit::DriveType::RWD;
  bool AutomaticGearBox = true;
  float MaxMotorTorque = 150.0f;
  // Share of MaxMotorTorque by engine revolutions (x: rpm); an empty curve is flat at 1.
  Curve MotorTorqueFromRpmCurve;
  float MaxRPM = 7000.0f;
  float MinRPM = 700.0f;
  // At CutOffRPM the engine cuts the drive for CutOffTime seconds and falls back by CutOffOffsetRPM;
  // each cut-off backfires with ProbabilityBackfire.
  float CutOffRPM = 6800.0f;
  float CutOffOffsetRPM = 500.0f;
  float CutOffTime = 0.1f;  // seconds
  float ProbabilityBackfire = 0.2f;  // 0..1
  float RpmToNextGear = 6500.0f;
  float RpmToPrevGear = 4500.0f;
  // The automatic gearbox holds its gear while a driven wheel slips more than this.
  float MaxForwardSlipToBlockChangeGear = 0.5f;
  // How fast the engine's revolutions follow the driven wheels' (per second).
  float RpmEngineToRpmWheelsLerpSpeed = 15.0f;
  std::vector<float> GearsRatio;
  float MainRatio = 0.0f;
  float ReversGearRatio = 0.0f;
  float MaxBrakeTorque = 1000.0f;
  // Wheels on the braking ground (off the road) slow the car towards this speed, km/h; one wheel
  // alone takes BrakingSpeedOneWheelTime seconds to get there, more wheels proportionally less.
  float TargetSpeedIfBrakingGround = 20.0f;
  float BrakingSpeedOneWheelTime = 2.0f;  // seconds
};

}  // namespace kit
