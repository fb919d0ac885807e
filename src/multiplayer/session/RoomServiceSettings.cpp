#include "multiplayer/session/RoomServiceSettings.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/kit/FieldReader.h"

namespace multiplayer {
namespace {

struct RegionList {
  std::vector<rooms::RegionAddress> regions;
};

void readRegions(const nlohmann::json& json, const std::string& path, RegionList& list) {
  if (!json.is_array()) kit::failData(path, "expected a list of regions");
  for (std::size_t i = 0; i < json.size(); ++i) {
    const std::string at = path + "/" + std::to_string(i);
    kit::FieldReader reader(json[i], at);
    rooms::RegionAddress region;
    int port = 0;
    reader.read("Token", region.token);
    reader.read("Host", region.host);
    reader.read("Port", port);
    reader.finish();
    if (region.host.empty()) kit::failData(at + ".Host", "expected a host name or address");
    if (port < 1 || port > 65535) kit::failData(at + ".Port", "expected a port in 1..65535");
    region.port = static_cast<std::uint16_t>(port);
    list.regions.push_back(std::move(region));
  }
}

}  // namespace

rooms::ClientSettings roomClientSettings(const nlohmann::json* section) {
  rooms::ClientSettings settings;
  settings.appId = "racing";
  settings.appVersion = "1.0";
  if (section == nullptr) return settings;
  kit::FieldReader reader(*section, RoomServiceSection);
  RegionList regions;
  reader.read("AppId", settings.appId);
  reader.read("AppVersion", settings.appVersion);
  reader.read("SerializationRate", settings.serializationRate);
  reader.read("Regions", regions, readRegions);
  reader.finish();
  if (settings.serializationRate < 10 || settings.serializationRate > 30) {
    kit::failData(std::string(RoomServiceSection) + ".SerializationRate", "expected 10..30 updates a second");
  }
  settings.regions = std::move(regions.regions);
  return settings;
}

std::optional<rooms::RegionAddress> parseRoomsAddress(const std::string& text, const std::string& token,
                                                      std::string& error) {
  const std::size_t colon = text.rfind(':');
  unsigned port = 0;
  if (colon == std::string::npos || colon == 0) {
    error = "expected HOST:PORT, got \"" + text + "\"";
    return std::nullopt;
  }
  const char* last = text.data() + text.size();
  auto [end, failed] = std::from_chars(text.data() + colon + 1, last, port);
  if (failed != std::errc() || end != last || port == 0 || port > 65535) {
    error = "expected a port in 1..65535 in \"" + text + "\"";
    return std::nullopt;
  }
  return rooms::RegionAddress{token, text.substr(0, colon), static_cast<std::uint16_t>(port)};
}

}  // namespace multiplayer
