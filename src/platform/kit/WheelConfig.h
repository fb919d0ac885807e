#pragma once
// The collider set-up of one wheel: suspension and tyre grip. A regime carries one for the front
// wheels and one for the rear wheels and hands them to every car of the race.
namespace kit {

// Grip by slip: rises to the extremum, falls to the asymptote and stays there; stiffness scales it.
struct WheelFrictionConfig {
  float ExtremumSlip = 0.4f;
  float ExtremumValue = 1.0f;
  float AsymptoteSlip = 0.8f;
  float AsymptoteValue = 0.5f;
  float Stiffness = 1.0f;
};

struct WheelConfig {
  float Mass = 20.0f;
  float SuspensionDistance = 0.2f;    // metres of travel
  float ForceAppPointDistance = 0.0f; // forces act this far above the contact (roll resistance)
  float WheelDampingRate = 0.25f;
  float Spring = 35000.0f;
  float Damper = 4500.0f;
  float TargetPosition = 0.5f;  // rest point along the travel: 0 extended, 1 compressed
  WheelFrictionConfig ForwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionConfig SidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
};

}  // namespace kit
