// The room client's settings from the settings file and --rooms: defaults, the regions, and bad
// data refused with the entry named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "multiplayer/session/RoomServiceSettings.h"
#include "platform/kit/DataError.h"

namespace multiplayer {
namespace {

TEST(RoomServiceSettings, ReadsTheRegionsOverTheDefaults) {
  const rooms::ClientSettings defaults = roomClientSettings(nullptr);
  EXPECT_EQ(defaults.appId, "racing");
  EXPECT_EQ(defaults.appVersion, "1.0");
  EXPECT_TRUE(defaults.regions.empty()) << "no region: the game runs its own server";

  const auto section = nlohmann::json::parse(R"({"AppVersion": "2.0", "SerializationRate": 20,
      "Regions": [{"Token": "eu", "Host": "rooms.example.org", "Port": 5055}, {"Token": "us", "Host": "10.0.0.2", "Port": 6000}]})");
  const rooms::ClientSettings read = roomClientSettings(&section);
  EXPECT_EQ(read.appId, "racing");
  EXPECT_EQ(read.appVersion, "2.0");
  EXPECT_EQ(read.serializationRate, 20);
  ASSERT_EQ(read.regions.size(), 2u);
  EXPECT_EQ(read.regions[0].token, "eu");
  EXPECT_EQ(read.regions[0].host, "rooms.example.org");
  EXPECT_EQ(read.regions[1].port, 6000);
}

TEST(RoomServiceSettings, BadDataNamesTheEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"SerializationRate": 60})", "RoomService.SerializationRate"},
      {R"({"Regions": {"Token": "eu"}})", "RoomService.Regions"},
      {R"({"Regions": [{"Token": "eu", "Host": "h", "Port": 0}]})", "RoomService.Regions/0.Port"},
      {R"({"Regions": [{"Token": "eu", "Port": 5055}]})", "RoomService.Regions/0.Host"},
      {R"({"Regions": [{"Token": "eu", "Host": "h", "Port": 1, "Secure": true}]})", "Regions/0"},
      {R"({"Region": []})", "RoomService"},
  };
  for (const auto& [text, named] : cases) {
    const auto section = nlohmann::json::parse(text);
    try {
      roomClientSettings(&section);
      ADD_FAILURE() << text << " was taken";
    } catch (const kit::DataError& error) {
      EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
    }
  }
}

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
