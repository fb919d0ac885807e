#include "PlayChoice.h"

#include <array>
#include <random>

namespace app {

namespace {

struct CityTrack {
  int city;
  int track;
};

// Every track a player can pick: Baltimore's eight, then one in each other city.
constexpr std::array<CityTrack, 11> tracks{{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7},
                                            {1, 0}, {2, 0}, {3, 0}}};
constexpr std::array<const char*, 6> cars{"Jeep", "Suv", "Lambo", "Ford", "Cor", "Slingshot"};
constexpr int carsWithExtras = 4;  // the first four take a ramp and a bumper
constexpr std::array<const char*, 4> cityLists{"Baltimore", "LosAngeles", "Desert", "NewYork"};

}  // namespace

PlayChoice choosePlay(std::optional<std::uint32_t> seed) {
  std::mt19937 random(seed ? *seed : std::random_device{}());
  PlayChoice choice;
  const auto carIndex = static_cast<int>(random() % cars.size());
  choice.car = cars[static_cast<std::size_t>(carIndex)];
  if (carIndex < carsWithExtras) {
    choice.extra = std::string(random() % 2 == 0 ? "Ramp" : "Bumper") + std::to_string(random() % 3);
  }
  const CityTrack picked = tracks[random() % tracks.size()];
  choice.city = picked.city;
  choice.track = picked.track;
  choice.cityList = cityLists[static_cast<std::size_t>(picked.city)];
  return choice;
}

}  // namespace app
