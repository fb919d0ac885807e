#pragma once
// The hand-over between the menus and a race scene: the car, colour and track the player chose,
// whether the race is a room race, and the regime a scene opened directly brings along. It lives
// for the whole run; the race scene reads it when it is created.
#include <vector>

#include "platform/kit/Presets.h"

namespace kit {

class WorldLoading {
 public:
  // A car was handed over: a race from the menus or a room race (not a scene opened directly).
  static bool hasLoadingParams() noexcept;

  static bool isMultiplayer() noexcept;
  static void setMultiplayer(bool multiplayer) noexcept;

  static const CarPreset* playerCar() noexcept;
  static void setPlayerCar(const CarPreset* car) noexcept;
  // The colour the player keeps for the chosen car in the profile.
  static CarColorPreset selectedColor();

  static const TrackPreset* loadingTrack() noexcept;
  static void setLoadingTrack(const TrackPreset* track) noexcept;

  // The regime of a scene opened directly; regime queries fall back to it without a track.
  static void setDebugRegime(const RegimeSettings* regime) noexcept;
  // The handed-over track's regime, else the debug regime, else the game settings' default.
  static const RegimeSettings* regimeSettings();
  // The cars of the current regime.
  static std::vector<const CarPreset*> availableCars();
  // 0 with AI switched off in the options, else the handed-over track's count.
  static int aiCount();

  // Forgets every choice.
  static void clear() noexcept;
};

}  // namespace kit
