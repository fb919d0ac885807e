/*
 * Loads the online play settings from JSON and answers queries about them. Loading has two stages:
 * the fields are read, with lists going into temporary holders, and then ranges are checked and
 * preset names are turned into pointers to the kit's presets. A null name survives loading as a
 * null pointer and is dropped when a track or car list is next asked for or added to. The presets
 * are not owned here, so they must outlive these settings.
 */
#include "multiplayer/settings/MultiplayerSettings.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/kit/FieldReader.h"
#include "platform/kit/KitSettings.h"

namespace GameBalance {
namespace {

// Names of presets; null stands for a missing one.
struct PresetNames {
  std::vector<std::optional<std::string>> names;
};

// A null entry keeps its place in the list as an empty optional. Errors name the entry by its
// index from 0, so the third one ends in "/2".
void readPresetNames(const nlohmann::json& json, const std::string& path, PresetNames& list) {
  if (!json.is_array()) kit::failData(path, "expected a list of names");
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (json[i].is_null()) {
      list.names.emplace_back();
    } else if (json[i].is_string()) {
      list.names.emplace_back(json[i].get<std::string>());
    } else {
      kit::failData(path + "/" + std::to_string(i), "expected a name or null");
    }
  }
}

struct ServerList {
  std::vector<ServerName> servers;
};

void readServers(const nlohmann::json& json, const std::string& path, ServerList& list) {
  if (!json.is_array()) kit::failData(path, "expected a list of servers");
  for (std::size_t i = 0; i < json.size(); ++i) {
    kit::FieldReader reader(json[i], path + "/" + std::to_string(i));
    // Declared inside the loop so that an entry without one of the fields gets an empty string,
    // not the value of the entry before it.
    std::string caption;
    std::string token;
    reader.read("ServerCaption", caption);
    reader.read("ServerToken", token);
    reader.finish();
    list.servers.emplace_back(std::move(caption), std::move(token));
  }
}

struct ColorList {
  std::vector<glm::vec4> colors;
};

void readColors(const nlohmann::json& json, const std::string& path, ColorList& list) {
  // An empty list is an error here, which lets fromJson take an empty result to mean that the
  // field was not written.
  if (!json.is_array() || json.empty()) kit::failData(path, "expected a list of at least one colour");
  for (std::size_t i = 0; i < json.size(); ++i) {
    const std::string at = path + "/" + std::to_string(i);
    if (!json[i].is_array() || json[i].size() != 4) kit::failData(at, "expected four numbers (r, g, b, a)");
    glm::vec4 color;
    for (int c = 0; c < 4; ++c) color[c] = kit::readNumber(json[i][static_cast<std::size_t>(c)], at);
    list.colors.push_back(color);
  }
}

// Keeps order and length: each name gives one pointer, with null for a null name. A name that is
// written but unknown is an error, unlike a null one. The lookup is passed in so that tracks and
// cars share this code.
template <class Preset, class Find>
std::vector<const Preset*> resolve(const PresetNames& list, const std::string& path, Find&& find) {
  std::vector<const Preset*> presets;
  for (const auto& name : list.names) {
    if (!name) {
      presets.push_back(nullptr);
      continue;
    }
    const Preset* preset = find(*name);
    if (preset == nullptr) kit::failData(path, "no preset \"" + *name + "\"");
    presets.push_back(preset);
  }
  return presets;
}

template <class Preset>
void dropMissing(std::vector<const Preset*>& list) {
  std::erase(list, nullptr);
}

}  // namespace

// One opaque white entry, so the colour list is filled even when no section is read.
MultiplayerSettings::MultiplayerSettings() : m_NickNameColors{glm::vec4(1.0f)} {}

MultiplayerSettings MultiplayerSettings::fromJson(const nlohmann::json* section, const kit::KitSettings& presets) {
  MultiplayerSettings s;
  if (section == nullptr) return s;
  kit::FieldReader r(*section, presets.origin() + ":MultiplayerSettings");
  ServerList servers;
  PresetNames tracks;
  PresetNames cars;
  ColorList colors;
  // Read as an int because the member is an unsigned char: 256 would wrap to 0 if it were narrowed
  // before the range check below.
  int maxPlayers = s.m_MaxPlayersInRoom;
  r.read("Servers", servers, readServers);
  r.read("PingUpdateSettings", s.m_PingUpdateSettings);
  r.read("BadPingSprite", s.m_BadPingSprite);
  r.read("MediumPingSprite", s.m_MediumPingSprite);
  r.read("GoodPingSprite", s.m_GoodPingSprite);
  r.read("VeryGoodPingSprite", s.m_VeryGoodPingSprite);
  r.read("MediumPing", s.m_MediumPing);
  r.read("GoodPing", s.m_GoodPing);
  r.read("VeryGoodPing", s.m_VeryGoodPing);
  r.read("AvailableTracksForMultiplayer", tracks, readPresetNames);
  r.read("AvailableCarsForMultiplayer", cars, readPresetNames);
  r.read("MaxPlayersInRoom", maxPlayers);
  r.read("WaitOtherPlayersTime", s.m_WaitOtherPlayersTime);
  r.read("SecondsToEndGame", s.m_SecondsToEndGame);
  r.read("SlowPosSyncLerp", s.m_SlowPosSyncLerp);
  r.read("SlowRotSyncLerp", s.m_SlowRotSyncLerp);
  r.read("FastPosSyncLerp", s.m_FastPosSyncLerp);
  r.read("FastRotSyncLerp", s.m_FastRotSyncLerp);
  r.read("DistanceFastSync", s.m_DistanceFastSync);
  r.read("DistanceTeleport", s.m_DistanceTeleport);
  r.read("ShowNickNameCode", s.m_ShowNickNameCode);
  r.read("NickNameInWorld", s.m_NickNameInWorld);
  r.read("NickNameY", s.m_NickNameY);
  r.read("NickNameColors", colors, readColors);
  r.read("EnableAiForDebug", s.m_EnableAiForDebug);
  r.finish();
  // These checks also cover the defaults, 4 players and 3 seconds, which pass. A wait of exactly 0
  // is refused.
  if (maxPlayers < 1 || maxPlayers > 255) kit::failData(r.fieldPath("MaxPlayersInRoom"), "expected 1 .. 255");
  if (s.m_WaitOtherPlayersTime <= 0.0f) kit::failData(r.fieldPath("WaitOtherPlayersTime"), "must be positive");
  s.m_MaxPlayersInRoom = static_cast<unsigned char>(maxPlayers);
  s.m_Servers = std::move(servers.servers);
  // Replaces the white default only when colours were written, which keeps the list from becoming
  // empty.
  if (!colors.colors.empty()) s.m_NickNameColors = std::move(colors.colors);
  s.m_AvailableTracksForMultiplayer = resolve<kit::TrackPreset>(
      tracks, r.fieldPath("AvailableTracksForMultiplayer"), [&](const std::string& n) { return presets.findTrack(n); });
  s.m_AvailableCarsForMultiplayer = resolve<kit::CarPreset>(
      cars, r.fieldPath("AvailableCarsForMultiplayer"), [&](const std::string& n) { return presets.findCar(n); });
  return s;
}

// Tested from the best quality down, which expects limits that rise from very good to medium. With
// the defaults 50, 100 and 150, a ping of 50 is very good, 51 good, 101 medium and 151 bad.
const std::string& MultiplayerSettings::PingSprite(int pingMs) const noexcept {
  if (pingMs <= m_VeryGoodPing) return m_VeryGoodPingSprite;
  if (pingMs <= m_GoodPing) return m_GoodPingSprite;
  if (pingMs <= m_MediumPing) return m_MediumPingSprite;
  return m_BadPingSprite;
}

// Not const, because it removes null entries from the stored list itself. The returned reference
// is to that list, so a later AddAvailableTrack shows up in it and can invalidate iterators into
// it.
const std::vector<const kit::TrackPreset*>& MultiplayerSettings::AvailableTracksForMultiplayer() {
  dropMissing(m_AvailableTracksForMultiplayer);
  return m_AvailableTracksForMultiplayer;
}

const std::vector<const kit::CarPreset*>& MultiplayerSettings::AvailableCarsForMultiplayer() {
  dropMissing(m_AvailableCarsForMultiplayer);
  return m_AvailableCarsForMultiplayer;
}

// The clean-up comes before the append, so a null passed in here is stored and stays until the
// next call that drops missing entries.
void MultiplayerSettings::AddAvailableTrack(const kit::TrackPreset* track) {
  dropMissing(m_AvailableTracksForMultiplayer);
  m_AvailableTracksForMultiplayer.push_back(track);
}

void MultiplayerSettings::AddAvailableCar(const kit::CarPreset* car) {
  dropMissing(m_AvailableCarsForMultiplayer);
  m_AvailableCarsForMultiplayer.push_back(car);
}

}  // namespace GameBalance
