#pragma once
// The kit's settings registry: the root settings asset "Settings" (Settings.json in the asset
// folder), loaded the first time any setting is read and kept for the run. It holds the kit's own
// settings (game, graphics, layers, sounds, resources), the car, regime and track presets, and
// the raw sections the game reads for its own settings assets.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/kit/Presets.h"

namespace kit {

struct GameSettings {
  std::string MainMenuSceneName;
  const RegimeSettings* DefaultRegime = nullptr;
  const RegimeSettings* RaceRegime = nullptr;
  const RegimeSettings* DriftRegime = nullptr;
  std::vector<const TrackPreset*> Tracks;  // the full track list, in menu order
  std::vector<std::string> BotNames;
};

struct GraphicsSettings {
  int TargetFPSStandalone = 60;
  int TargetFPSMobile = 30;
  int TargetFPS(bool mobilePlatform) const noexcept { return mobilePlatform ? TargetFPSMobile : TargetFPSStandalone; }
};

struct LayerSettings {
  unsigned BrakingGroundMask = 0;  // layers where a sliding wheel sounds like gravel
};

struct SoundSettings {
  std::string GroundSlipClip;
  std::string AsphaltSlipClip;
};

struct ResourcesSettings {
  std::string MessageBoxTemplate;
  std::string SoundControllerInUITemplate = "SoundControllerInUI";
};

class KitSettings {
 public:
  static constexpr const char* assetName = "Settings";

  // The loaded settings; the first call loads <asset folder>/Settings.json. A file that is missing
  // or wrong is a DataError naming the entry.
  static const KitSettings& get();
  // Replace the loaded settings (other data files, tests). Presets of earlier loads stay valid.
  static const KitSettings& loadFile(const std::filesystem::path& file);
  static const KitSettings& loadText(std::string_view json, const std::string& origin = "Settings");
  // Counts loads, so that readers that keep derived data can tell a reload.
  static int generation() noexcept;

  // The sections of the loaded settings.
  static const GameSettings& game() { return get().game_; }
  static const GraphicsSettings& graphics() { return get().graphics_; }
  static const LayerSettings& layers() { return get().layers_; }
  static const SoundSettings& sounds() { return get().sounds_; }
  static const ResourcesSettings& resources() { return get().resources_; }

  // The sections of this load.
  const GameSettings& gameSettings() const noexcept { return game_; }
  const GraphicsSettings& graphicsSettings() const noexcept { return graphics_; }
  const LayerSettings& layerSettings() const noexcept { return layers_; }
  const SoundSettings& soundSettings() const noexcept { return sounds_; }
  const ResourcesSettings& resourcesSettings() const noexcept { return resources_; }

  const std::vector<std::unique_ptr<CarPreset>>& cars() const noexcept { return cars_; }
  const std::vector<std::unique_ptr<RegimeSettings>>& regimes() const noexcept { return regimes_; }
  const std::vector<std::unique_ptr<TrackPreset>>& tracks() const noexcept { return tracks_; }
  // Lookups by caption or object name; nullptr when there is none.
  const CarPreset* findCar(std::string_view caption) const noexcept;
  const RegimeSettings* findRegime(std::string_view name) const noexcept;
  const TrackPreset* findTrack(std::string_view objectName) const noexcept;

  // A section of the asset that the kit does not read itself; nullptr when absent.
  const nlohmann::json* section(std::string_view name) const;
  const std::string& origin() const noexcept { return origin_; }

  KitSettings(const KitSettings&) = delete;
  KitSettings& operator=(const KitSettings&) = delete;
  ~KitSettings();

 private:
  KitSettings();
  friend struct SettingsLoader;

  std::string origin_;
  std::unique_ptr<nlohmann::json> document_;
  GameSettings game_;
  GraphicsSettings graphics_;
  LayerSettings layers_;
  SoundSettings sounds_;
  ResourcesSettings resources_;
  std::vector<std::unique_ptr<CarPreset>> cars_;
  std::vector<std::unique_ptr<RegimeSettings>> regimes_;
  std::vector<std::unique_ptr<TrackPreset>> tracks_;
};

}  // namespace kit
