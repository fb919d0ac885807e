/*
 * Turns configuration into the room client's settings and a HOST:PORT text into a region address.
 * The two report bad input differently: settings fail through kit::failData, while an address
 * returns nothing and fills in the error text.
 */
#include "multiplayer/session/RoomServiceSettings.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/kit/FieldReader.h"

namespace multiplayer {

rooms::ClientSettings roomClientSettings(const nlohmann::json* section) {
  rooms::ClientSettings settings;
  settings.appId = "racing";
  settings.appVersion = "1.0";
  if (section == nullptr) return settings;
  kit::FieldReader reader(*section, RoomServiceSection);
  reader.read("AppId", settings.appId);
  reader.read("AppVersion", settings.appVersion);
  reader.read("SerializationRate", settings.serializationRate);
  reader.finish();
  // Both ends are allowed: 10 and 30 pass, 9 and 31 fail.
  if (settings.serializationRate < 10 || settings.serializationRate > 30) {
    kit::failData(std::string(RoomServiceSection) + ".SerializationRate", "expected 10..30 updates a second");
  }
  return settings;
}

std::optional<rooms::RegionAddress> parseRoomsAddress(const std::string& text, const std::string& token,
                                                      std::string& error) {
  // The last colon separates the port, so "a:b:7000" gives host "a:b" and port 7000. A colon in
  // first place means an empty host and is refused.
  const std::size_t colon = text.rfind(':');
  unsigned port = 0;
  if (colon == std::string::npos || colon == 0) {
    error = "expected HOST:PORT, got \"" + text + "\"";
    return std::nullopt;
  }
  const char* last = text.data() + text.size();
  auto [end, failed] = std::from_chars(text.data() + colon + 1, last, port);
  // The whole rest of the text must be the number: "host:" has no digits and "host:70x" stops
  // before the end, so both fail. The range check makes the later cast to 16 bits lossless.
  if (failed != std::errc() || end != last || port == 0 || port > 65535) {
    error = "expected a port in 1..65535 in \"" + text + "\"";
    return std::nullopt;
  }
  return rooms::RegionAddress{token, text.substr(0, colon), static_cast<std::uint16_t>(port)};
}

}  // namespace multiplayer
