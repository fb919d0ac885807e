/*
 * Builds a single view over the kit's settings and rebuilds it whenever the kit's generation
 * number changes.
 */
#include "GameBalance/Settings.h"

#include <memory>

namespace GameBalance {

Settings::Settings(const kit::KitSettings& kit)
    : m_GameSettings(kit.gameSettings()),
      m_GraphicsSettings(kit.graphicsSettings()),
      m_LayerSettings(kit.layerSettings()),
      m_SoundSettings(kit.soundSettings()),
      m_ResourcesSettings(kit.resourcesSettings()),
      m_MultiplayerSettings(::GameBalance::MultiplayerSettings::fromJson(kit.section("MultiplayerSettings"), kit)) {}

Settings& Settings::Instance() {
  static std::unique_ptr<Settings> instance;
  static int generation = 0;
  const kit::KitSettings& kit = kit::KitSettings::get();
  if (!instance || generation != kit::KitSettings::generation()) {
    // This destroys the previous object, so a reference kept from an earlier call dangles after a
    // reload; call Instance() afresh instead.
    instance.reset(new Settings(kit));
    generation = kit::KitSettings::generation();
  }
  return *instance;
}

}  // namespace GameBalance
