#pragma once
// The presets the menus and the race choose from: cars, race regimes and tracks, and the lock that
// may keep a car or a track from being chosen. They are data of the root settings asset
// (KitSettings) and live as long as it; presets refer to each other by plain pointers.
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/CarColorPreset.h"
#include "platform/kit/CarDriftConfig.h"
#include "platform/kit/WheelConfig.h"

namespace engine {
class SceneObject;
class Random;
}  // namespace engine

namespace kit {

class TrackPreset;

// Unlocked, bought with the profile's money, or opened by finishing a track.
class LockedContent {
 public:
  enum class UnlockType { Unlocked, Money, CompleteTrack };

  UnlockType unlockType = UnlockType::Unlocked;
  int price = 0;
  const TrackPreset* trackToComplete = nullptr;
  std::string id;  // names the content in the player profile ("car:Sprinter")

  bool isUnlocked() const;
  // Money: the profile's money covers the price; track: the track was finished.
  bool canUnlock() const;
  // Money: spends the price and unlocks for good; track: unlocked once the track was finished.
  bool tryUnlock() const;
};

class CarPreset {
 public:
  std::string caption;
  std::string displayTemplate;  // empty: the menu shows the race template
  std::string raceTemplate;     // a template of the TemplateLibrary carrying a car controller
  std::vector<CarColorPreset> availableColors;
  LockedContent locked;

  // A colour of availableColors drawn uniformly; the default colour when there are none.
  CarColorPreset randomColor(engine::Random& random) const;
  // availableColors[index], or the default colour when there is no such entry.
  CarColorPreset color(int index) const;
  // The race template of the current engine (nullptr with an error line when unknown).
  engine::SceneObject* raceTemplateObject() const;
};

enum class RegimeKind { Race, Drift };

class RegimeSettings {
 public:
  std::string name;
  RegimeKind kind = RegimeKind::Race;
  std::string caption;
  std::string sceneName;  // the regime scene, loaded added to a track scene
  std::string icon;
  CarDriftConfig driftConfig;
  // The wheel set-up every car of the regime gets; without it each car keeps its own.
  struct Wheels {
    WheelConfig front;
    WheelConfig rear;
  };
  std::optional<Wheels> wheels;
  std::vector<const CarPreset*> availableCars;

  bool isDrift() const noexcept { return kind == RegimeKind::Drift; }
};

class TrackPreset {
 public:
  std::string objectName;  // the name rooms and consoles know the track by
  std::string icon;
  std::string displayName;
  std::string sceneName;
  const RegimeSettings* regime = nullptr;
  int aiCount = 0;
  LockedContent locked;
};

}  // namespace kit
