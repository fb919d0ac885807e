/*
 * Holds the choices for the next race in one record shared by the whole process, so that one part
 * can set them and another read them without passing them along. The record keeps bare pointers,
 * so the presets must outlive their use here. Getters derive the colour, regime and opponents from
 * it at each call, and clear empties it.
 */
#include "platform/kit/WorldLoading.h"

#include "platform/kit/GameOptions.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/PlayerProfile.h"

namespace kit {
namespace {

struct HandOver {
  bool multiplayer = false;
  const CarPreset* playerCar = nullptr;
  const TrackPreset* track = nullptr;
  const RegimeSettings* debugRegime = nullptr;
};

HandOver& handOver() noexcept {
  static HandOver state;
  return state;
}

}  // namespace

// The car alone decides this; a track without a car does not count.
bool WorldLoading::hasLoadingParams() noexcept { return handOver().playerCar != nullptr; }

bool WorldLoading::isMultiplayer() noexcept { return handOver().multiplayer; }
void WorldLoading::setMultiplayer(bool multiplayer) noexcept { handOver().multiplayer = multiplayer; }

const CarPreset* WorldLoading::playerCar() noexcept { return handOver().playerCar; }
void WorldLoading::setPlayerCar(const CarPreset* car) noexcept { handOver().playerCar = car; }

CarColorPreset WorldLoading::selectedColor() {
  const CarPreset* car = playerCar();
  if (car == nullptr) return {};
  // The profile stores the choice under the car's caption and is given the number of colours.
  return car->color(PlayerProfile::colorIndex(car->caption, static_cast<int>(car->availableColors.size())));
}

const TrackPreset* WorldLoading::loadingTrack() noexcept { return handOver().track; }
void WorldLoading::setLoadingTrack(const TrackPreset* track) noexcept { handOver().track = track; }

void WorldLoading::setDebugRegime(const RegimeSettings* regime) noexcept { handOver().debugRegime = regime; }

const RegimeSettings* WorldLoading::regimeSettings() {
  // The track's own regime wins over the debug one, and the game's default comes last.
  if (handOver().track != nullptr && handOver().track->regime != nullptr) return handOver().track->regime;
  if (handOver().debugRegime != nullptr) return handOver().debugRegime;
  return KitSettings::game().DefaultRegime;
}

std::vector<const CarPreset*> WorldLoading::availableCars() {
  const RegimeSettings* regime = regimeSettings();
  // The list is copied, and no regime means no cars.
  return regime != nullptr ? regime->availableCars : std::vector<const CarPreset*>{};
}

int WorldLoading::aiCount() {
  // Without a track there are no opponents, even when they are enabled.
  if (!GameOptions::aiEnabled() || handOver().track == nullptr) return 0;
  return handOver().track->aiCount;
}

void WorldLoading::clear() noexcept { handOver() = HandOver{}; }

}  // namespace kit
