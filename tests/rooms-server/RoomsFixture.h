#pragma once
// A real room server on a free loopback port and a few clients, all stepped from the test's own loop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rooms/client/RoomClient.h"
#include "servers/rooms/RoomServer.h"
#include "tests/rooms-server/RawPeer.h"
#include "tests/rooms-server/Recorder.h"

namespace rooms::test {

struct TestClient {
  std::unique_ptr<RoomClient> client;
  std::unique_ptr<Recorder> recorder;
  RoomClient* operator->() { return client.get(); }
  RoomClient& operator*() { return *client; }
};

class RoomsFixture : public ::testing::Test {
 protected:
  static constexpr const char* Region = "test";

  void SetUp() override;
  void TearDown() override;

  // What SetUp starts the server with: the tests' ticket key, and per-address limits far above what the
  // tests open from the loopback (the tests of those limits lower them).
  virtual server::ServerConfig serverConfig();
  ClientSettings clientSettings() const;
  TestClient& addClient(const std::string& nickname, ClientSettings settings);
  TestClient& addClient(const std::string& nickname) { return addClient(nickname, clientSettings()); }
  // Connects and waits for the welcome.
  TestClient& connectedClient(const std::string& nickname);
  // A hand-driven connection that has said hello and is in `room` (when given).
  RawPeer& rawPeer(const std::string& room = {}, const std::string& account = "account-raw");

  // One step: the server handles what arrived (waiting at most a millisecond), then every client services.
  void pump();
  // Pumps until `done` holds or the step budget is spent; returns whether it held.
  bool pumpUntil(const std::function<bool()>& done, int maxSteps = 3000);
  void pumpFor(int steps);

  TestClient& inRoom(const std::string& nickname, const std::string& room, const RoomOptions& options = {});
  // Moves the server's clock forward, as if that much time had passed for it.
  void advanceServerClock(std::int64_t ms) { serverSkipMs_ += ms; }
  std::int64_t serverNowMs() const;

  std::unique_ptr<server::RoomServer> server;
  std::vector<std::unique_ptr<TestClient>> clients;
  std::vector<std::unique_ptr<RawPeer>> rawPeers;
  std::vector<std::string> serverLog;

 private:
  std::int64_t serverSkipMs_ = 0;
};

}  // namespace rooms::test
