#pragma once
// The root settings asset: the kit's settings (game, graphics, layers, sounds, resources) beside
// the game's multiplayer settings. The kit's registry loads the one asset "Settings" the first
// time a setting is read; this view follows a reload of the registry.
#include "GameBalance/GraphicsSettings.h"
#include "multiplayer/settings/MultiplayerSettings.h"
#include "platform/kit/KitSettings.h"

namespace GameBalance {

class Settings {
 public:
  static Settings& Instance();

  const kit::GameSettings& GameSettings() const noexcept { return m_GameSettings; }
  const ::GameBalance::GraphicsSettings& GraphicsSettings() const noexcept { return m_GraphicsSettings; }
  const kit::LayerSettings& LayerSettings() const noexcept { return m_LayerSettings; }
  const kit::SoundSettings& SoundSettings() const noexcept { return m_SoundSettings; }
  const kit::ResourcesSettings& ResourcesSettings() const noexcept { return m_ResourcesSettings; }
  // Not const: its preset lists drop missing entries when read.
  ::GameBalance::MultiplayerSettings& MultiplayerSettings() noexcept { return m_MultiplayerSettings; }

 private:
  explicit Settings(const kit::KitSettings& kit);

  const kit::GameSettings& m_GameSettings;
  const ::GameBalance::GraphicsSettings& m_GraphicsSettings;
  const kit::LayerSettings& m_LayerSettings;
  const kit::SoundSettings& m_SoundSettings;
  const kit::ResourcesSettings& m_ResourcesSettings;
  ::GameBalance::MultiplayerSettings m_MultiplayerSettings;
};

}  // namespace GameBalance
