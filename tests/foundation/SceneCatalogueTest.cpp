/*
 * Checks the tables that map a city and a track count to a race scene, by name for multiplayer and
 * by build index for single player.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "foundation/SceneCatalogue.h"

namespace {

using foundation::multiplayerRaceScene;
using foundation::singlePlayerRaceIndex;

TEST(SceneCatalogue, RaceSceneByCityAndTrack) {
  const struct {
    int city;
    int count;
    std::optional<std::string_view> name;
    // Empty means no such race. City 0 with count 6 or 7 has a multiplayer scene but no
    // single-player index, so the two lookups are compared separately.
    std::optional<int> index;
  } cases[] = {
      {0, 0, "GamePlay", 7},     {0, 1, "GamePlay2", 10}, {0, 5, "GamePlay6", 14},
      {0, 6, "GamePlay7", {}},   {0, 7, "GamePlay8", {}}, {1, 0, "GamePlay7", 15},
      {2, 0, "Desert0", 16},     {3, 0, "NewYork", 17},   {0, 8, {}, {}},
      {1, 1, {}, {}},            {4, 0, {}, {}},          {-1, 0, {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(multiplayerRaceScene(c.city, c.count), c.name) << c.city << "/" << c.count;
    EXPECT_EQ(singlePlayerRaceIndex(c.city, c.count), c.index) << c.city << "/" << c.count;
  }
}

}  // namespace
