/*
 * Sets up and drives the sign-in scene for the login tests. The constructor puts the test's own
 * accounts client, credential store and web requests into the global slots before the scene loads,
 * and the destructor empties those slots again. Tests then act through scene paths and advance
 * time with frame(), which settles outstanding answers before stepping the engine, so results do
 * not depend on how fast the server replies.
 */
#include "login/LoginSceneFixture.h"

#include <chrono>
#include <random>

#include "LoginFramwork/LoginServices.h"
#include "LoginFramwork/SignInController.h"
#include "content/scenes/SceneRegistration.h"
#include "foundation/AccountsClientSlot.h"
#include "foundation/SceneCatalogue.h"
#include "platform/console/ObjectPath.h"
#include "platform/console/ObjectView.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/social/SocialPlatform.h"

namespace logintest {

namespace {
constexpr std::chrono::seconds answerLimit{20};
}

// The random number in the folder name keeps test processes that run at the same time from sharing
// stored credentials.
LoginSceneTest::LoginSceneTest()
    : folder(std::filesystem::temp_directory_path() / ("racing-login-" + std::to_string(std::random_device{}()))),
      client({server.baseUrl(), server.settings().titleId, "", std::chrono::seconds(10)}),
      credentials(engine.log(), folder),
      web(engine.log()) {
  foundation::setAccountsClient(&client);
  social::socialServices().credentials = &credentials;
  Orvane::Script::LoginFramwork::setWebRequests(&web);
  // This name is static and outlives a test, so a name left by an earlier one must not reach the
  // new scene.
  Orvane::Script::LoginFramwork::Login::SignInController::playerName.clear();
  content::registerScenes(engine.scenes());
  loadSignInScene();
}

LoginSceneTest::~LoginSceneTest() {
  // The engine stops first, while the services are still in their slots, so that scene objects can
  // use them as they go. The slots are emptied before the members they point to are destroyed, and
  // the folder is removed last.
  engine.shutdown();
  Orvane::Script::LoginFramwork::setWebRequests(nullptr);
  social::socialServices().credentials = nullptr;
  foundation::setAccountsClient(nullptr);
  std::filesystem::remove_all(folder);
}

void LoginSceneTest::loadSignInScene() {
  engine.scenes().loadScene(foundation::scenes::SignIn);
  // Loaded in the first frame, started (buttons wired) in the second.
  frames(2);
}

void LoginSceneTest::frame() {
  // Waiting comes before polling, and polling before the step, so that answers to earlier requests
  // are delivered before this frame's behaviours run. A request made during the step is answered
  // in the next frame.
  EXPECT_TRUE(client.waitUntilAnswered(answerLimit)) << "the accounts server did not answer";
  EXPECT_TRUE(web.waitUntilAnswered(answerLimit)) << "a web request got no answer";
  client.poll();
  web.poll();
  engine.step(1.0f / 60.0f);
}

void LoginSceneTest::frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

bool LoginSceneTest::framesUntil(const std::function<bool()>& condition, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (condition()) return true;
    frame();
  }
  // Checked once more after the last frame, so a condition that this frame fulfilled still counts.
  // With a limit of 0 it is checked once and no frame runs.
  return condition();
}

engine::SceneObject& LoginSceneTest::at(const std::string& path) {
  engine::SceneObject* found = console::findByPath(engine, path);
  if (found == nullptr) throw std::logic_error("no scene object at '" + path + "'");
  return *found;
}

void LoginSceneTest::type(const std::string& path, const std::string& text) {
  widget<engine::ui::InputField>(path).setText(text);
}

bool LoginSceneTest::click(const std::string& path) { return widget<engine::ui::Button>(path).click(); }

void LoginSceneTest::markEarlier(std::initializer_list<const char*> lines) {
  for (const char* line : lines) widget<engine::ui::Text>(line).setText("earlier");
}

std::string LoginSceneTest::textAt(const std::string& path) { return console::describe(at(path)); }

bool LoginSceneTest::shown(const std::string& path) { return at(path).activeInHierarchy(); }

void LoginSceneTest::registerAccount(const std::string& email, const std::string& password,
                                     const std::string& userName, KeepSignedIn keep) {
  bool created = false;
  // The callback runs during poll(), not when the answer arrives, so both the wait and the poll
  // must come before created is checked. A refusal leaves it false.
  client.registerUser(email, password, userName, [&](const racing::backend::RegisterResult&) { created = true; }, {});
  ASSERT_TRUE(client.waitUntilAnswered(answerLimit));
  client.poll();
  ASSERT_TRUE(created) << "the server refused the account " << email;
  // Registering signs the client in. Forgetting the credentials makes the test start signed out,
  // as a returning player would.
  if (keep == KeepSignedIn::no) client.forgetAllCredentials();
}

}  // namespace logintest
