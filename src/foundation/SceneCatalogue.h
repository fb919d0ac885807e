#pragma once
// The scenes the game switches between, by build index and by name, and the race scene chosen by
// city and track number.
#include <optional>
#include <string_view>

namespace foundation {

namespace scenes {
// Build indices the code relies on.
inline constexpr int Splash = 0;
inline constexpr int SignIn = 1;
inline constexpr int DashboardIndex = 2;
inline constexpr int TrackScreenPlay = 3;  // opened at once by the three-card track screen's play button
inline constexpr int Garage = 4;
inline constexpr int TrackSelection = 5;
// Single-player race scenes: 7 and 10-17.
inline constexpr int firstRaceIndex = 7;

// Names the code loads by.
inline constexpr const char* LoginScreen = "LoginScreen";
inline constexpr const char* Dashboard = "Dashboard";
inline constexpr const char* MainManu = "MainManu";
inline constexpr const char* Setting = "Setting";
inline constexpr const char* vehicleSelection = "vehicleSelection";
inline constexpr const char* track = "track";
inline constexpr const char* LeaderBoard = "LeaderBoard";
inline constexpr const char* GamePlay = "GamePlay";
inline constexpr const char* GamePlay2 = "GamePlay2";
inline constexpr const char* GamePlay3 = "GamePlay3";
inline constexpr const char* GamePlay4 = "GamePlay4";
inline constexpr const char* GamePlay5 = "GamePlay5";
inline constexpr const char* GamePlay6 = "GamePlay6";
inline constexpr const char* GamePlay7 = "GamePlay7";
inline constexpr const char* GamePlay8 = "GamePlay8";
inline constexpr const char* Desert0 = "Desert0";
inline constexpr const char* NewYork = "NewYork";
}  // namespace scenes

// Values of the "IndexCity" preference, in the order of the city cards.
enum class City : int { Baltimore = 0, LosAngeles = 1, Desert = 2, NewYork = 3 };

// The race scene a room loads for all its players, by "IndexCity" and "Count"; none for any other
// pair.
std::optional<std::string_view> multiplayerRaceScene(int city, int count) noexcept;
// Whether a room may load that scene as its race (one of the names above).
bool isMultiplayerRaceScene(std::string_view name) noexcept;
// The build index the single-player race loader loads; none for any other pair.
std::optional<int> singlePlayerRaceIndex(int city, int count) noexcept;

}  // namespace foundation
