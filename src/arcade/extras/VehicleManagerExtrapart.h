#pragma once
// Switches a car's extra parts on and off: three ramp variants and three bumper variants, listed
// on the car template. Variants 0 and 1 toggle (showing one hides every other variant first);
// variant 2 is only ever shown. The outcome of the last toggle of variant 0 or 1 goes to the
// preference store ("RampNumber", "BumperNumber": 0 shown, 1 hidden) so the race scene can replay
// it on its copy of the car.
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace arcade {

struct BumperDetails {
  int Index = 0;  // the index last passed to OnBumper
  std::vector<engine::Ref<engine::SceneObject>> Bumpers;
  // true: the next toggle of that variant shows it; false: the next toggle hides it.
  bool IsBumper0 = true;
  bool IsBumper1 = true;
};

struct RampDetails {
  int Index = 0;  // the index last passed to OnRamp
  std::vector<engine::Ref<engine::SceneObject>> Ramps;
  bool IsRamp0 = true;
  bool IsRamp1 = true;
};

class VehicleManagerExtrapart final : public engine::Behaviour {
 public:
  BumperDetails bumperDetails;
  RampDetails rampDetails;
  engine::Ref<engine::SceneObject> Vehicle;  // its own scene object, taken when it starts

  void start() override;

  // Toggle one variant; any index other than 0, 1 or 2 (the garage passes -1 for none) only
  // records the index.
  void OnBumper(int Index);
  void OnRamp(int Index);
  // Hide every variant, in list order.
  void OnBumperOff();
  void OnRampOff();

 private:
  // One kind of extra seen through its record's fields, so both kinds share the toggle.
  struct Variants {
    std::vector<engine::Ref<engine::SceneObject>>& parts;
    bool& showsNext0;
    bool& showsNext1;
    const char* outcomeKey;
  };
  Variants bumpers();
  Variants ramps();
  void toggle(Variants variants, int Index);
  void hideAll(const Variants& variants);
  void show(const Variants& variants, int Index, bool shown);
};

}  // namespace arcade
