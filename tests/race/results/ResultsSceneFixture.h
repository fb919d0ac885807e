#pragma once
// The game's results scene, built by the game's own scene builder, against a real accounts server
// on a free loopback port with a temporary database. Each frame first waits for the answers in
// flight, as the headless game does, so an answer is there on the frame after its request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend-harness/TestServer.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/engine/Engine.h"

namespace resultstest {

class ResultsSceneTest : public ::testing::Test {
 protected:
  ResultsSceneTest();
  ~ResultsSceneTest() override;

  void frame();
  void frames(int count);
  void openResults();

  // A player who posted `score` to the leaderboard (through the API, not the screens); the client
  // is signed out afterwards. Returns the player id.
  std::string playerWithScore(const std::string& userName, int score);
  // Registers and stays signed in, as the game is after the sign-in screen. Returns the player id.
  std::string signIn(const std::string& userName);
  // The board as the server has it now (for checking what was posted).
  std::vector<racing::backend::LeaderboardEntry> board();

  engine::SceneObject& at(const std::string& path);
  std::string textAt(const std::string& path);
  bool shown(const std::string& path);
  // What each listed row shows: its three texts joined by blanks.
  std::vector<std::string> rows();

  racing::testing::TestServer server{racing::testing::Storage::Sqlite};
  engine::Engine engine{engine::EngineOptions{7, {}, "test", false}};
  racing::backend::HttpBackendClient client;

 private:
  int accounts_ = 0;
};

}  // namespace resultstest
