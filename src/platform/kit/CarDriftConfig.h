#pragma once
// Steering help of one regime, read by the car controller. A new record holds the defaults below.
namespace kit {

struct CarDriftConfig {
  // The steering lock shrinks with speed: full at 0, MinSteerAngleMultiplier of it at
  // MaxSpeedForMinAngleMultiplier km/h and beyond; the lock follows at SteerAngleChangeSpeed per second.
  bool EnableSteerAngleMultiplier = true;
  float MinSteerAngleMultiplier = 0.05f;
  float MaxSteerAngleMultiplier = 1.0f;
  float MaxSpeedForMinAngleMultiplier = 250.0f;
  float SteerAngleChangeSpeed = 1.0f;
  // Above this speed, km/h, the car is helped to turn the way it is steered and to stop spinning.
  float MinSpeedForSteerHelp = 20.0f;
  float HelpSteerPower = 0.1f;
  float OppositeAngularVelocityHelpPower = 0.1f;
  float PositiveAngularVelocityHelpPower = 0.1f;
  // The help wants a yaw rate of AngularVelucityInMinAngle (rad/s) when the car goes straight and
  // AngularVelucityInMaxAngle at a drift angle of MaxAngularVelocityHelpAngle degrees.
  float MaxAngularVelocityHelpAngle = 90.0f;
  float AngularVelucityInMaxAngle = 0.5f;
  float AngularVelucityInMinAngle = 4.0f;
  // The rear tyres' grip multipliers while the hand brake is held.
  float HandBrakeForwardStiffness = 0.5f;
  float HandBrakeSidewaysStiffness = 0.5f;
};

}  // namespace kit
