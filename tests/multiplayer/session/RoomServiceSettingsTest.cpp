// The room client's settings from the settings asset, and a HOST:PORT address as a region: defaults,
// values, and bad data refused with the entry named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "multiplayer/session/RoomServiceSettings.h"
#include "platform/kit/DataError.h"

namespace multiplayer {
namespace {

// A null section stands for absent settings and gives the defaults.
TEST(RoomServiceSettings, ReadsTheClientsIdentityOverTheDefaults) {
  const rooms::ClientSettings defaults = roomClientSettings(nullptr);
  EXPECT_EQ(defaults.appId, "racing");
  EXPECT_EQ(defaults.appVersion, "1.0");
  EXPECT_EQ(defaults.serializationRate, 15);

  // AppId is left out here, so it keeps its default while the other two values are replaced:
  // defaults apply field by field, not to the section as a whole.
  const auto section = nlohmann::json::parse(R"({"AppVersion": "2.0", "SerializationRate": 20})");
  const rooms::ClientSettings read = roomClientSettings(&section);
  EXPECT_EQ(read.appId, "racing");
  EXPECT_EQ(read.appVersion, "2.0");
  EXPECT_EQ(read.serializationRate, 20);
}

// The rate 60 has the right type and is refused for its value, while "fast" and 7 are refused for
// their type. The Regions row asks only that the section be named.
TEST(RoomServiceSettings, BadDataNamesTheEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"SerializationRate": 60})", "RoomService.SerializationRate"},
      {R"({"SerializationRate": "fast"})", "RoomService.SerializationRate"},
      {R"({"AppId": 7})", "RoomService.AppId"},
      {R"({"Regions": []})", "RoomService"},
  };
  for (const auto& [text, named] : cases) {
    const auto section = nlohmann::json::parse(text);
    try {
      roomClientSettings(&section);
      // Reached only when nothing was thrown. An exception of another type passes the catch below
      // and fails the test as well.
      ADD_FAILURE() << text << " was taken";
    } catch (const kit::DataError& error) {
      EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
    }
  }
}

// The port must be a whole number from 1 to 65535. 65536 is one past the end, and "12ab" catches a
// parser that stops at the first character that is not a digit.
TEST(RoomsAddress, IsHostColonPortAsTheGivenRegion) {
  std::string error;
  const auto region = parseRoomsAddress("127.0.0.1:5055", "local", error);
  ASSERT_TRUE(region.has_value()) << error;
  EXPECT_EQ(region->token, "local");
  EXPECT_EQ(region->host, "127.0.0.1");
  EXPECT_EQ(region->port, 5055);
  for (const char* bad : {"127.0.0.1", ":5055", "host:", "host:0", "host:65536", "host:12ab"}) {
    EXPECT_FALSE(parseRoomsAddress(bad, "local", error).has_value()) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace multiplayer
