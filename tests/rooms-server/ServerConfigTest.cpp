// The server's settings file: values land where they belong, in the right unit; bad ones are named.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/tickets/KeyText.h"
#include "servers/rooms/ServerConfig.h"

namespace rooms::server {
namespace {

// Passes the text through a real file, so the reading is tested along with the parsing. Returns
// the loader's error, or nothing on success; the settings land in `config`.
std::optional<std::string> load(const std::string& json, ServerConfig& config) {
  // ctest runs each test in its own process, side by side: each needs a file of its own.
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string path = testing::TempDir() + "rooms-config-" + test->name() + ".json";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // loader opens the file. A second load in the same test replaces the old text.
  std::ofstream(path) << json;
  return loadConfigFile(path, config);
}

TEST(ServerConfigTest, SettingsLandInTheirFieldsInTheirUnits) {
  ServerConfig config;
  // Defaults alone are not enough to start: the ticket key has none. The same config passes this
  // check further down, once the file has supplied one.
  EXPECT_NE(validateForStart(config)->find("no room-ticket public key"), std::string::npos);
  const tickets::PublicKey key = tickets::keyPairFromSeed({}).publicKey;
  // The raw string is split so that the key's text form can be spliced in as the last value.
  auto error = load(R"({"listen": "0.0.0.0:7000", "region": "eu", "app_version": "2.1", "player_ttl_seconds": 2.5,
                        "max_players_per_room": 8, "stream_per_second": 30, "busy_poll": true,
                        "max_peers_per_address": 4, "rooms_per_minute": 3, "max_waiting_bytes": 4096,
                        "room_ticket_public_key": ")" + tickets::publicKeyText(key) + R"("})",
                    config);
  ASSERT_FALSE(error) << *error;
  // One "listen" value fills two fields: the host before the colon and the port after it.
  EXPECT_EQ(config.listenHost, "0.0.0.0");
  EXPECT_EQ(config.listenPort, 7000);
  EXPECT_EQ(config.region, "eu");
  EXPECT_EQ(config.appVersion, "2.1");
  // The file speaks of seconds and the field holds milliseconds: 2.5 * 1000 = 2500, so the
  // fraction must survive.
  EXPECT_EQ(config.defaultPlayerTtlMs, 2500);
  EXPECT_EQ(config.maxPlayersPerRoom, 8);
  EXPECT_EQ(config.streamPerSecond, 30);
  EXPECT_TRUE(config.busyPoll);
  EXPECT_EQ(config.maxPeersPerAddress, 4);
  EXPECT_EQ(config.roomsPerMinute, 3);
  EXPECT_EQ(config.maxWaitingBytes, 4096);
  EXPECT_EQ(config.ticketKey, key);
  EXPECT_FALSE(validateForStart(config));
  EXPECT_EQ(config.appId, "racing");  // untouched keys keep their defaults
  EXPECT_EQ(config.connectsPerSecondPerAddress, 10);
}

TEST(ServerConfigTest, BadSettingsAreRefusedWithTheirName) {
  struct Case {
    const char* json;
    const char* says;
  };
  // Each row is a file with one fault and a piece of the message it must bring. The faults sit at
  // different depths: text that is not JSON, JSON that is not an object, an unknown name, a wrong
  // type, and a value of the right type but out of range, such as 5000 peers where 4095 is the
  // most.
  for (const Case& c : {Case{R"({"region": 5})", "\"region\" must be a string"},
                        Case{R"({"max_peers": "many"})", "\"max_peers\" must be a number"},
                        Case{R"({"max_peers": 5000})", "max_peers must be 1..4095"},
                        Case{R"({"player_ttl_seconds": 900})", "player_ttl_seconds"},
                        Case{R"({"listen": "7000"})", "HOST:PORT"},
                        Case{R"({"colour": "red"})", "unknown setting \"colour\""},
                        Case{R"({"busy_poll": 1})", "\"busy_poll\" must be true or false"},
                        Case{R"({"room_ticket_public_key": "abc"})", "is not a room-ticket public key"},
                        Case{R"({"room_ticket_public_key_file": "/no/such.pub"})", "cannot read key file"},
                        Case{R"({"rooms_per_minute": 0})", "must be at least 1"},
                        Case{R"([1, 2])", "must hold a JSON object"},
                        Case{R"({"region": )", "not valid JSON"}}) {
    // A fresh config for each row, so nothing carries over from the file before.
    ServerConfig config;
    auto error = load(c.json, config);
    // Stops the test here if the file was accepted, as the next check reads the error's text.
    ASSERT_TRUE(error) << c.json;
    EXPECT_NE(error->find(c.says), std::string::npos) << *error;
  }
}

}  // namespace
}  // namespace rooms::server
