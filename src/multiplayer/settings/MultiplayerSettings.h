#pragma once
// The settings asset of online play: regions, ping display, the cars and tracks offered online,
// room size, waiting and end-of-race times, the smoothing of networked cars and their nickname
// labels. Read from the "MultiplayerSettings" section of the root settings asset; every field not
// written there keeps the default below.
#include <string>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "multiplayer/settings/ServerName.h"

namespace kit {
class CarPreset;
class KitSettings;
class TrackPreset;
}  // namespace kit

namespace GameBalance {

class MultiplayerSettings {
 public:
  MultiplayerSettings();
  // The section may be absent (all defaults). Presets are looked up by name in the kit's settings;
  // a null entry stands for a missing preset. Bad data is a kit::DataError naming the entry.
  static MultiplayerSettings fromJson(const nlohmann::json* section, const kit::KitSettings& presets);

  const std::vector<ServerName>& Servers() const noexcept { return m_Servers; }
  float PingUpdateSettings() const noexcept { return m_PingUpdateSettings; }
  const std::string& BadPingSprite() const noexcept { return m_BadPingSprite; }
  const std::string& MediumPingSprite() const noexcept { return m_MediumPingSprite; }
  const std::string& GoodPingSprite() const noexcept { return m_GoodPingSprite; }
  const std::string& VeryGoodPingSprite() const noexcept { return m_VeryGoodPingSprite; }
  int MediumPing() const noexcept { return m_MediumPing; }
  int GoodPing() const noexcept { return m_GoodPing; }
  int VeryGoodPing() const noexcept { return m_VeryGoodPing; }
  // The quality icon of a ping: at most VeryGoodPing very good, GoodPing good, MediumPing medium,
  // else bad.
  const std::string& PingSprite(int pingMs) const noexcept;

  // Both drop missing entries from the stored list before returning it.
  const std::vector<const kit::TrackPreset*>& AvailableTracksForMultiplayer();
  const std::vector<const kit::CarPreset*>& AvailableCarsForMultiplayer();
  // Drop missing entries, then append (duplicates allowed).
  void AddAvailableTrack(const kit::TrackPreset* track);
  void AddAvailableCar(const kit::CarPreset* car);

  unsigned char MaxPlayersInRoom() const noexcept { return m_MaxPlayersInRoom; }
  float WaitOtherPlayersTime() const noexcept { return m_WaitOtherPlayersTime; }
  int SecondsToEndGame() const noexcept { return m_SecondsToEndGame; }
  float SlowPosSyncLerp() const noexcept { return m_SlowPosSyncLerp; }
  float SlowRotSyncLerp() const noexcept { return m_SlowRotSyncLerp; }
  float FastPosSyncLerp() const noexcept { return m_FastPosSyncLerp; }
  float FastRotSyncLerp() const noexcept { return m_FastRotSyncLerp; }
  float DistanceFastSync() const noexcept { return m_DistanceFastSync; }
  float DistanceTeleport() const noexcept { return m_DistanceTeleport; }
  const std::string& ShowNickNameCode() const noexcept { return m_ShowNickNameCode; }  // an engine key name
  const std::string& NickNameInWorld() const noexcept { return m_NickNameInWorld; }    // a template name
  float NickNameY() const noexcept { return m_NickNameY; }
  // Never empty: a file without colours gets one white entry.
  const std::vector<glm::vec4>& NickNameColors() const noexcept { return m_NickNameColors; }
  bool EnableAiForDebug() const noexcept { return m_EnableAiForDebug; }

 private:
  std::vector<ServerName> m_Servers;
  float m_PingUpdateSettings = 1.0f;
  std::string m_BadPingSprite;
  std::string m_MediumPingSprite;
  std::string m_GoodPingSprite;
  std::string m_VeryGoodPingSprite;
  int m_MediumPing = 150;
  int m_GoodPing = 100;
  int m_VeryGoodPing = 50;
  std::vector<const kit::TrackPreset*> m_AvailableTracksForMultiplayer;
  std::vector<const kit::CarPreset*> m_AvailableCarsForMultiplayer;
  unsigned char m_MaxPlayersInRoom = 4;
  float m_WaitOtherPlayersTime = 3.0f;
  int m_SecondsToEndGame = 20;
  float m_SlowPosSyncLerp = 0.1f;
  float m_SlowRotSyncLerp = 0.1f;
  float m_FastPosSyncLerp = 0.3f;
  float m_FastRotSyncLerp = 0.3f;
  float m_DistanceFastSync = 2.0f;
  float m_DistanceTeleport = 5.0f;
  std::string m_ShowNickNameCode = "tab";
  std::string m_NickNameInWorld;
  float m_NickNameY = 2.3f;
  std::vector<glm::vec4> m_NickNameColors;
  bool m_EnableAiForDebug = false;
};

}  // namespace GameBalance
