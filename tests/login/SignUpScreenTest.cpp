// The sign-up panel and the root's panel switching, on the game's scene against a real server.
#include <memory>

#include "LoginFramwork/LoginPassPlatform.h"
#include "LoginFramwork/PlatformEnums.h"
#include "LoginFramwork/ServerAuthManager.h"
#include "content/scenes/SignInScenePaths.h"
#include "foundation/PreferenceKeys.h"
#include "login/LoginSceneFixture.h"
#include "platform/engine/ui/Text.h"

namespace logintest {
namespace {

namespace paths = content::paths;
using namespace Orvane::Script::LoginFramwork;

constexpr const char* signInPanel = "Canvas/PanelSignIn";
constexpr const char* signUpPanel = "Canvas/PanelSignUp";
constexpr const char* signedPanel = "Canvas/PanelSigned";
constexpr const char* passwordLine = "Canvas/PanelSignUp/PasswordErrorText";
constexpr const char* userNameLine = "Canvas/PanelSignUp/UserNameErrorText";

class SignUpScreen : public LoginSceneTest {
 protected:
  void openSignUp() {
    ASSERT_TRUE(click(paths::openSignUp));
    EXPECT_FALSE(shown(signUpPanel)) << "the root switches on a later frame";
    frames(2);  // switched by the bus, then started
    ASSERT_TRUE(shown(signUpPanel));
    ASSERT_FALSE(shown(signInPanel));
  }
  // Fills all three fields on each call, even with empty texts, so nothing typed for an earlier
  // case remains. The one frame is for the server's answer.
  void create(const std::string& email, const std::string& password, const std::string& userName) {
    type(paths::signUpEmail, email);
    type(paths::signUpPassword, password);
    type(paths::signUpUserName, userName);
    ASSERT_TRUE(click(paths::signUpButton));
    frame();
  }
};

TEST_F(SignUpScreen, ANewAccountShowsThePopupAndStartsWithNoCoins) {
  // A score is planted first, so that the 0 read later proves a reset and not just a missing
  // preference.
  engine.preferences().setInt(foundation::keys::Score, 500);
  openSignUp();
  create("new@example.com", "secret1", "Newcomer");
  EXPECT_TRUE(shown(paths::signUpDone));
  EXPECT_EQ(engine.preferences().getInt(foundation::keys::Score), 0);
  // OK takes effect at once: the panels change and the fields are emptied without a frame in
  // between.
  ASSERT_TRUE(click(paths::signUpDoneOk));
  EXPECT_TRUE(shown(signInPanel));
  EXPECT_FALSE(shown(signUpPanel));
  EXPECT_FALSE(shown(paths::signUpDone));
  EXPECT_EQ(textAt(paths::signUpEmail), "");
  EXPECT_EQ(textAt(paths::signUpPassword), "");
  EXPECT_EQ(textAt(paths::signUpUserName), "");
}

TEST_F(SignUpScreen, TheServersRefusalsBecomeTheLinesUnderTheThreeFields) {
  registerAccount("taken@example.com", "secret1", "Taken");
  struct Case {
    const char* email;
    const char* password;
    const char* userName;
    const char* emailLine;
    const char* passwordLine;
    const char* userNameLine;
  };
  // "earlier" marks a line that was not touched. An empty address stops the checks at once, so the
  // other two lines keep it, even though the name "Taken" is in use. "five5" has five characters,
  // one too few: the address line has been cleared by then, but the name line has not been
  // reached. In the remaining cases the lines without an error are cleared.
  const Case cases[] = {
      {"", "secret1", "Taken", "Email id is required", "earlier", "earlier"},
      {"fresh@example.com", "five5", "Fresh", "", "Password must be 6 Charactor", "earlier"},
      {"taken@example.com", "secret1", "Fresh", "Email address already exists.", "", ""},
      {"fresh@example.com", "secret1", "Taken", "", "", "User name already exists"},
      {"not an address", "secret1", "Fresh", " Email address is not valid.", "", ""},
      {"fresh@example.com", "secret1", "", "", "", "User Name is required"},
  };
  // Opened once for all cases, because a refusal leaves the panel open with its fields usable.
  openSignUp();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.email) + " / " + c.password + " / " + c.userName);
    markEarlier({paths::signUpEmailError, passwordLine, userNameLine});
    create(c.email, c.password, c.userName);
    EXPECT_FALSE(shown(paths::signUpDone));
    EXPECT_EQ(textAt(paths::signUpEmailError), c.emailLine);
    EXPECT_EQ(textAt(passwordLine), c.passwordLine);
    EXPECT_EQ(textAt(userNameLine), c.userNameLine);
  }
  // The one row is the account registered at the start of the test.
  EXPECT_EQ(server.rows("accounts"), 1) << "nothing refused was stored";
}

TEST_F(SignUpScreen, BackAndTheSignInLinkReturnToTheSignInPanel) {
  openSignUp();
  ASSERT_TRUE(click("Canvas/PanelSignUp/BackButton"));
  // Back goes through the bus and needs a frame before the panels change; the link further down
  // switches them directly.
  frame();
  EXPECT_TRUE(shown(signInPanel));
  EXPECT_FALSE(shown(signUpPanel));
  openSignUp();
  ASSERT_TRUE(click("Canvas/PanelSignUp/SignInLink"));
  EXPECT_TRUE(shown(signInPanel)) << "at once, without the bus";
  EXPECT_FALSE(shown(signUpPanel));
}

// Through the framework (the registry's mail platform, not the sign-in button): the root switches
// to the signed-in panel, then stops at the user the accounts platform cannot give.
TEST_F(SignUpScreen, AFrameworkSignInSwitchesPanelsAndStopsAtTheMissingUser) {
  registerAccount("racer@example.com", "secret1", "Racer One");
  ServerAuthManager& registry = *ServerAuthManager::Instance();
  // The registry returns the general interface, while SetLoginPass belongs to the concrete
  // platform. The pointer is shared with the registry, so the texts set here are the ones Login
  // uses.
  auto mail = std::dynamic_pointer_cast<LoginPassPlatform>(registry.GetLogin(PlatformEnums::Login::Mail));
  ASSERT_NE(mail, nullptr) << "the root registered the mail platform";
  // Must come before Login, which queues an event with the texts stored at that moment.
  mail->SetLoginPass("racer@example.com", "secret1");
  registry.Login(PlatformEnums::Login::Mail, PlatformEnums::Backend::Accounts);
  frames(3);  // the log-in event, the answer, the done event
  EXPECT_FALSE(shown(signInPanel));
  EXPECT_TRUE(shown(signedPanel));
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "not implemented"));
  // The message about the finished sign-in is itself queued, so it reaches the log a frame after
  // the panels have changed.
  frame();
  EXPECT_TRUE(engine.log().capture().contains("[TriggerMessage] Email signin done."));
  // The accounts platform throws when asked for its user instead of returning an empty one. The
  // branch for a null user is therefore not taken, and the name label stays empty.
  EXPECT_FALSE(engine.log().capture().contains("User is null."));
  EXPECT_EQ(textAt("Canvas/PanelSigned/txtSignedUsername"), "");
  // The server did accept the account: only the display of the user stops, not the sign-in.
  EXPECT_TRUE(client.isSignedIn());
}

// The registry and the bus outlive the scene; the scene opened again works like the first time.
TEST_F(SignUpScreen, TheSceneOpenedAgainStillSwitchesPanels) {
  loadSignInScene();
  openSignUp();
  // The registry logs an error when a kind is added twice, so a count of zero also shows that the
  // reopened scene does not try to register its platforms again.
  EXPECT_EQ(engine.log().capture().count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace logintest
