#pragma once
// The computer's driver: follows the track's centre line (at its own offset) at a speed the
// bends allow, brakes for corners ahead, steers round slower cars, backs out when it is stuck
// and, as a last resort, puts its car back onto the track. It drives every physics step once the
// race has started.
//
// Rivals race each other: each driver has its own pace and a form that changes from lap to lap;
// one left behind pushes, one on a rival's tail attacks and the leader eases off with its lead; a
// car in another's wake is pulled along, and once it has a lane of its own it goes by.
//
// Steering follows the shared AI values: while `DrivingControls::aiSteer` is set each driver steers
// itself and publishes its steering as `aiHorizontal`; while it is clear every AI driver steers
// with `aiHorizontal` as the nudge buttons left it.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace kit {

class CarController;
class Track;

class AiDriver : public engine::Behaviour {
 public:
  // Steering units (-1..1) per second the driver moves its steering by.
  float steeringSensitivity = 5.0f;
  // Share of the tyres' sideways grip it dares to use in bends (lateral acceleration / g).
  float cornerGrip = 0.6f;
  // Deceleration it plans its braking with, m/s².
  float brakingDeceleration = 6.5f;
  // Seconds of travel it looks ahead to aim the steering.
  float lookAheadTime = 0.5f;
  // Its preferred offset from the centre line, metres, positive right.
  float laneOffset = 0.0f;
  // When it wakes, each driver draws its own grip, braking and line around the values above from
  // the engine's random numbers (the same for the same seed), so that a field of rivals spreads out
  // and overtakes. Clear it on a template to keep the values exactly.
  bool varySkill = true;
  // How quick this driver is against the others, 0 (slowest) to 1 (quickest): how much of
  // `cornerGrip` it uses and how hard it presses the throttle. Drawn with the rest of its skill.
  float pace = 0.5f;
  // How far its form may swing from `pace` from one lap to the next (drawn anew each lap).
  float formSwing = 0.7f;

  // How many times it had to put its car back onto the track.
  int resets() const noexcept { return resets_; }

  void awake() override;
  void fixedUpdate() override;

 private:
  // Pace it adds when it has fallen behind the car ahead in the race (less when it leads).
  float catchUp(const CarController& car) const;
  void buildSpeedProfile(const Track& track);
  // The slowest planned speed from the segment to `ahead` metres on.
  float plannedSpeed(const Track& track, int segment, float ahead) const;
  float steerTowards(const CarController& car, const Track& track, float distance, float speed) const;
  // The lane offset and speed cap that keep it off the car in front.
  void avoidTraffic(const CarController& car, const Track& track, float& offset, float& speedCap);
  // The pull of the car ahead's wake.
  void slipstream(CarController& car, float speed, float pedal) const;
  // Backs out when stuck; resets the car after a while of not going well.
  void recover(CarController& car, const Track& track, float speed, float& steer, float& pedal, float dt);

  engine::Ref<CarController> car_;
  engine::Ref<Track> track_;
  std::vector<float> speedProfile_;  // per path point, m/s
  float wheelBase_ = 2.6f;
  float steer_ = 0.0f;
  float currentOffset_ = 0.0f;
  int segment_ = -1;
  int passSide_ = 0;  // -1 left, 1 right, 0 nobody in the way
  float towGap_ = 0.0f;  // metres to the car whose wake it is in (the range when none)
  int formLap_ = -1;     // the lap its form was drawn for
  float form_ = 0.0f;    // this lap's swing of its pace
  float stuckTime_ = 0.0f;
  float reverseTime_ = 0.0f;
  float troubleTime_ = 0.0f;  // stuck, upside down or off the track
  int resets_ = 0;
};

}  // namespace kit
