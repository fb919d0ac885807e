#pragma once
// What the self-play picks in the menus: a garage car (with an extra when the car takes one) and a
// city track. One seed gives one choice, so `--seed` repeats a run.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct PlayChoice {
  std::string car;        // the garage's car button, "Jeep" .. "Slingshot"
  std::string extra;      // the upgrade button ("Ramp1", "Bumper0", ...); empty for a car without extras
  int city = 0;           // the city card: 0 Baltimore, 1 Los Angeles, 2 Desert, 3 New York
  int track = 0;          // the track card within the city
  std::string cityList;   // the city's track list on the track screen
};

// From the seed; no seed draws one from the machine.
PlayChoice choosePlay(std::optional<std::uint32_t> seed);

}  // namespace app
