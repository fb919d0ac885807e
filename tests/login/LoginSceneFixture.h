#pragma once
// The game's sign-in scene, built by the game's own scene builder, against a real accounts server
// on a free loopback port with a temporary database. Each frame first waits for the answers in
// flight, as the headless game does, so an answer is there on the frame after its request.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "backend-harness/TestServer.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/web/WebRequests.h"
#include "platform/social/SealedCredentialStore.h"

namespace logintest {

class LoginSceneTest : public ::testing::Test {
 protected:
  LoginSceneTest();
  ~LoginSceneTest() override;

  void frame();
  void frames(int count);
  // Frames until the condition holds, at most `limit` frames; whether it held.
  bool framesUntil(const std::function<bool()>& condition, int limit = 600);
  void loadSignInScene();

  // The widget at a console path of the scene (the test fails when there is none).
  engine::SceneObject& at(const std::string& path);
  template <class Widget>
  Widget& widget(const std::string& path) {
    auto* found = at(path).getComponent<Widget>();
    if (found == nullptr) throw std::logic_error("'" + path + "' is not the widget the test needs");
    return *found;
  }
  void type(const std::string& path, const std::string& text);
  // A tap on a button as a player makes it; false when the button did not take it.
  bool click(const std::string& path);
  // Marks the text lines "earlier", to tell a line a rule left alone from one it emptied.
  void markEarlier(std::initializer_list<const char*> lines);
  // What the widget shows, as the console prints it (a field's or a text's text).
  std::string textAt(const std::string& path);
  bool shown(const std::string& path);

  // An account made through the server's API (not the screens); the client stays signed in to it
  // only when asked.
  enum class KeepSignedIn { no, yes };
  void registerAccount(const std::string& email, const std::string& password, const std::string& userName,
                       KeepSignedIn keep = KeepSignedIn::no);

  racing::testing::TestServer server{racing::testing::Storage::Sqlite};
  std::filesystem::path folder;
  engine::Engine engine;
  racing::backend::HttpBackendClient client;
  social::SealedCredentialStore credentials;
  engine::web::WebRequests web;
};

}  // namespace logintest
