/*
 * Maps a city and track number to the race scene to load, through one table that serves both
 * modes. Multiplayer takes a row's scene name and single player its build index, so a pair can be
 * valid for one mode and refused by the other.
 */
#include "foundation/SceneCatalogue.h"

#include <array>

namespace foundation {

namespace {

struct RaceScene {
  int city;
  int count;
  std::string_view multiplayerName;
  int singlePlayerIndex;  // -1: not offered in single player
};

// The lookup takes the first match, so each city and count pair must stay unique. Scene names may
// repeat: GamePlay7 serves both 0,6 and 1,0.
constexpr std::array<RaceScene, 11> raceScenes{{
    {0, 0, scenes::GamePlay, 7},
    {0, 1, scenes::GamePlay2, 10},
    {0, 2, scenes::GamePlay3, 11},
    {0, 3, scenes::GamePlay4, 12},
    {0, 4, scenes::GamePlay5, 13},
    {0, 5, scenes::GamePlay6, 14},
    {0, 6, scenes::GamePlay7, -1},
    {0, 7, scenes::GamePlay8, -1},
    {1, 0, scenes::GamePlay7, 15},
    {2, 0, scenes::Desert0, 16},
    {3, 0, scenes::NewYork, 17},
}};

const RaceScene* findRace(int city, int count) noexcept {
  for (const RaceScene& race : raceScenes) {
    if (race.city == city && race.count == count) return &race;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string_view> multiplayerRaceScene(int city, int count) noexcept {
  const RaceScene* race = findRace(city, count);
  if (race == nullptr) return std::nullopt;
  return race->multiplayerName;
}

bool isMultiplayerRaceScene(std::string_view name) noexcept {
  for (const RaceScene& race : raceScenes) {
    if (race.multiplayerName == name) return true;
  }
  return false;
}

std::optional<int> singlePlayerRaceIndex(int city, int count) noexcept {
  const RaceScene* race = findRace(city, count);
  // Pair 0,6 has a row but index -1, so it gives no index here while multiplayer still gets
  // "GamePlay7".
  if (race == nullptr || race->singlePlayerIndex < 0) return std::nullopt;
  return race->singlePlayerIndex;
}

}  // namespace foundation
