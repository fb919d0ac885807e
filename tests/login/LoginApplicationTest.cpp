// The sign-in scene's root: which panels each framework event shows, on the game's scene.
#include <functional>
#include <memory>

#include "LoginFramwork/AppEvents.h"
#include "LoginFramwork/LoginEvents.h"
#include "LoginFramwork/MessagingSystem.h"
#include "LoginFramwork/ServerAuthManager.h"
#include "login/LoginSceneFixture.h"

namespace logintest {
namespace {

using namespace Orvane::Script::LoginFramwork;

// Sends events over the shared bus and reads back which of the scene's panels are active.
class LoginRoot : public LoginSceneTest {
 protected:
  // Every panel shown but the two a sign-in opens, so each case shows what it changed.
  void resetPanels() {
    for (const char* name : {"PanelSignIn", "PanelSignUp", "PanelSettings", "PanelLoading"}) at(std::string("Canvas/") + name).setActive(true);
    for (const char* name : {"PanelSigned", "PanelProfile"}) at(std::string("Canvas/") + name).setActive(false);
  }
  std::string panels() {
    // Names come in the fixed order of the list below, parted by single spaces, so a whole state
    // can be compared as one string.
    std::string shownOnes;
    for (const char* name : {"PanelSignIn", "PanelSignUp", "PanelSigned", "PanelProfile", "PanelSettings", "PanelLoading"}) {
      if (shown(std::string("Canvas/") + name)) shownOnes += std::string(shownOnes.empty() ? "" : " ") + name;
    }
    return shownOnes;
  }
};

TEST_F(LoginRoot, EachEventShowsItsPanels) {
  struct Case {
    const char* what;
    // A factory, because dispatching takes the event over; each one is made only when its turn
    // comes.
    std::function<std::unique_ptr<BaseEvent>()> make;
    // After a reset the string is "PanelSignIn PanelSignUp PanelSettings PanelLoading", so the
    // case for credentials without a sign-in expects no change at all.
    const char* panelsAfter;
    // Null when the case checks panels only.
    const char* logLine;
  };
  const Case cases[] = {
      {"Facebook token", [] { return std::make_unique<LoginEvents::FacebookAuthEvent>("token"); },
       "PanelSignUp PanelSigned PanelSettings PanelLoading",
       "AccountsPlatform: the Facebook log-in on the backend failed: /client/login-with-facebook: Facebook sign-in is not configured"},
      {"Google id token", [] { return std::make_unique<LoginEvents::GoogleSignInAuthEvent>("id"); },
       "PanelSigned PanelSettings PanelLoading", nullptr},
      {"account created", [] { return std::make_unique<LoginEvents::UserCreateDoneEvent>(); },
       "PanelSignUp PanelSigned PanelSettings", nullptr},
      {"open the sign-up panel", [] { return std::make_unique<Login::AppEvents::OpenRegisterWindowEvent>(); },
       "PanelSignUp PanelSettings PanelLoading", nullptr},
      {"back from the sign-up panel", [] { return std::make_unique<Login::AppEvents::RegisterBackEvent>(); },
       "PanelSignIn PanelSettings PanelLoading", nullptr},
      {"Facebook credentials without a sign-in",
       [] { return std::make_unique<LoginEvents::FacebookCredentialsLoginEvent>(); },
       "PanelSignIn PanelSignUp PanelSettings PanelLoading", "[TriggerMessage] User is null."},
      {"log out before any sign-in", [] { return std::make_unique<Login::AppEvents::LogOutEvent>(); },
       "PanelSignIn PanelProfile PanelLoading", "no sign-in to log out of"},
  };
  MessagingSystem& bus = *MessagingSystem::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetPanels();
    // The log outlives a case, so without this a line from an earlier event could satisfy a later
    // check.
    engine.log().capture().clear();
    ASSERT_TRUE(bus.DispatchEvent(c.make()));
    // The Facebook case logs its line only once the server has answered, so the result cannot be
    // read straight after the dispatch.
    frames(3);
    EXPECT_EQ(panels(), c.panelsAfter);
    if (c.logLine != nullptr) {
      EXPECT_TRUE(engine.log().capture().contains(c.logLine));
    }
  }
}

// The accounts platform the root registered creates accounts and logs the outcome.
TEST_F(LoginRoot, TheRegistryRegistersThroughTheAccountsPlatform) {
  ServerAuthManager& registry = *ServerAuthManager::Instance();
  registry.RegisterUser(PlatformEnums::Backend::Accounts, "framework@example.com", "secret1", "Framework");
  frame();
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Info, "Dashboard jake check karo.."));
  // The same address again: the server must refuse it. The log is not cleared in between, but this
  // outcome differs from the first in both level and text.
  registry.RegisterUser(PlatformEnums::Backend::Accounts, "framework@example.com", "secret1", "Framework");
  frame();
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "Email: Email address already exists. "));
  // The refused attempt added no second account, and the first is still there.
  EXPECT_EQ(server.rows("accounts"), 1);
}

}  // namespace
}  // namespace logintest
