// The sign-in panel's rules, on the game's scene against a real accounts server.
#include <memory>

#include "LoginFramwork/SignInController.h"
#include "content/scenes/SignInScenePaths.h"
#include "foundation/PreferenceKeys.h"
#include "login/LoginSceneFixture.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/social/GoogleSignIn.h"

namespace logintest {
namespace {

namespace paths = content::paths;
namespace keys = foundation::keys;
using Orvane::Script::LoginFramwork::Login::SignInController;

constexpr const char* eye = "Canvas/PanelSignIn/Eye";
constexpr const char* recoveryButton = "Canvas/PanelSignIn/ForgotPasswordButton";
constexpr const char* recoverySent = "Canvas/PanelSignIn/ForgetPasswordMgs";

class SignInScreen : public LoginSceneTest {
 protected:
  // For sign-ins that stay on this screen: it fills both fields, presses the button and gives the
  // answer two frames. A failed ASSERT leaves only this helper, so the calling test goes on.
  void signIn(const std::string& email, const std::string& password) {
    type(paths::signInEmail, email);
    type(paths::signInPassword, password);
    ASSERT_TRUE(click(paths::signInButton));
    frames(2);
  }
  engine::ui::Toggle& remember() { return widget<engine::ui::Toggle>(paths::rememberMe); }
  // Reads the credential store, not the preferences; the result is empty when no password has been
  // kept.
  std::optional<std::string> rememberedPassword() { return credentials.read(keys::passwordCredential); }
};

TEST_F(SignInScreen, ASignInLoadsTheDashboardBehindTheOverlayAndKeepsTheUserName) {
  registerAccount("racer@example.com", "secret1", "Racer One");
  type(paths::signInEmail, "racer@example.com");
  type(paths::signInPassword, "secret1");
  ASSERT_TRUE(click(paths::signInButton));
  // playerName is static and so not tied to one controller. This check needs it to be empty when
  // the test begins.
  EXPECT_EQ(SignInController::playerName, "") << "nothing before the answer";
  frame();
  EXPECT_EQ(SignInController::playerName, "Racer One");
  EXPECT_TRUE(shown("Canvas/loadingPanel"));
  std::string lastPercent;
  // The scene is checked before the label is read, because the overlay goes away with the sign-in
  // scene. `lastPercent` therefore holds the text of the last frame before the switch.
  ASSERT_TRUE(framesUntil([&] {
    if (engine.scenes().activeScene().buildIndex() == 2) return true;
    lastPercent = textAt("Canvas/loadingPanel/loadingText");
    return false;
  }));
  EXPECT_EQ(lastPercent, "100%");
  EXPECT_EQ(engine.scenes().activeScene().name(), "Dashboard");
  EXPECT_EQ(SignInController::playerName, "Racer One") << "it outlives the scene";
}

TEST_F(SignInScreen, TheServersRefusalsBecomeTheLinesUnderTheFields) {
  registerAccount("known@example.com", "secret1", "Known");
  struct Case {
    const char* email;
    const char* password;
    const char* emailLine;
    const char* passwordLine;
  };
  // "earlier" stands for a line the screen did not touch, and an empty text for one it cleared.
  // With an empty password only the password line changes and the address line keeps "earlier";
  // with a wrong password the address line is cleared. The five letters of "short" get the same
  // answer as any wrong password, not a remark about length.
  const Case cases[] = {
      {"nobody@example.com", "secret1", "User not found", ""},
      {"known@example.com", "wrong-password", "", "Your Password is incorrect"},
      {"not an address", "secret1", " Email address is not valid.", ""},
      {"known@example.com", "", "earlier", "Please enter your Password"},
      {"known@example.com", "short", "", "Your Password is incorrect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.email) + " / " + c.password);
    // Both lines are marked again for each case, so a text left by the case before cannot pass for
    // a new one.
    markEarlier({paths::signInEmailError, paths::signInPasswordError});
    signIn(c.email, c.password);
    EXPECT_EQ(textAt(paths::signInEmailError), c.emailLine);
    EXPECT_EQ(textAt(paths::signInPasswordError), c.passwordLine);
    // Index 1 is the sign-in scene and 2 the dashboard, so a refusal must leave the player where
    // they were.
    EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 1);
  }
}

TEST_F(SignInScreen, RememberMeKeepsTheAddressAsAPreferenceAndThePasswordSealed) {
  remember().setIsOn(true);
  EXPECT_EQ(engine.preferences().getInt(keys::Endless), 1);
  EXPECT_FALSE(engine.preferences().hasKey(keys::UserName)) << "empty fields store nothing";
  EXPECT_FALSE(rememberedPassword());

  // The fields are stored at the moment the switch goes on. Text typed while it is already on
  // would not be kept, so it is switched off, the fields are filled, and it is switched on again.
  remember().setIsOn(false);
  type(paths::signInEmail, "racer@example.com");
  type(paths::signInPassword, "secret1");
  remember().setIsOn(true);
  EXPECT_EQ(engine.preferences().getString(keys::UserName), "racer@example.com");
  EXPECT_EQ(rememberedPassword(), "secret1");
  // The credential's name is looked up in the plain preferences as well, to show that the password
  // was not written there too.
  EXPECT_FALSE(engine.preferences().hasKey(keys::passwordCredential)) << "never in the preference store";

  // While it is on, the stored account comes back every frame.
  type(paths::signInEmail, "someone-else@example.com");
  type(paths::signInPassword, "other");
  frame();
  EXPECT_EQ(textAt(paths::signInEmail), "racer@example.com");
  EXPECT_EQ(textAt(paths::signInPassword), "secret1");

  remember().setIsOn(false);
  EXPECT_EQ(engine.preferences().getInt(keys::Endless), 0);
  type(paths::signInEmail, "someone-else@example.com");
  frame();
  EXPECT_EQ(textAt(paths::signInEmail), "someone-else@example.com");
  EXPECT_EQ(rememberedPassword(), "secret1") << "switching it off forgets nothing";
  EXPECT_TRUE(engine.log().capture().contains("Endless Button ticked"));
  EXPECT_TRUE(engine.log().capture().contains("Endless Button unticked"));
}

TEST_F(SignInScreen, TheNextVisitSignsInWithTheRememberedAccount) {
  registerAccount("racer@example.com", "secret1", "Racer One");
  type(paths::signInEmail, "racer@example.com");
  type(paths::signInPassword, "secret1");
  // Switched on after typing, since that is when the account is stored. Reloading the scene then
  // has to bring it back from the preferences and the credential store, and the button is pressed
  // without typing anything.
  remember().setIsOn(true);
  loadSignInScene();
  EXPECT_TRUE(remember().isOn());
  EXPECT_EQ(textAt(paths::signInEmail), "racer@example.com");
  ASSERT_TRUE(click(paths::signInButton));
  EXPECT_TRUE(framesUntil([&] { return engine.scenes().activeScene().buildIndex() == 2; }));
}

TEST_F(SignInScreen, TheEyeShowsWhileThereIsAPasswordAndHoldingItShowsThePassword) {
  EXPECT_FALSE(shown(eye));
  type(paths::signInPassword, "s");
  // The eye follows the field once per frame, so its state is read only after a frame has run.
  frame();
  EXPECT_TRUE(shown(eye));
  auto& password = widget<engine::ui::InputField>(paths::signInPassword);
  EXPECT_EQ(password.displayText(), "*");
  auto& screen = widget<SignInController>("Canvas/PanelSignIn");
  // Called directly in place of a pointer event. The field changes between "*" and "s" at once,
  // with no frame in between.
  screen.OnEyeDown();
  EXPECT_EQ(password.displayText(), "s");
  screen.OnEyeUp();
  EXPECT_EQ(password.displayText(), "*");
  type(paths::signInPassword, "");
  frame();
  EXPECT_FALSE(shown(eye));
}

TEST_F(SignInScreen, RecoveryAsksForTheAddressAndSaysWhenTheMailIsSent) {
  // The address is still empty here. The line asks for it at once, yet the request goes out as
  // well, and the server's answer replaces that text a frame later.
  ASSERT_TRUE(click(recoveryButton));
  EXPECT_EQ(textAt(paths::signInEmailError), "Please enter your email id");
  frame();
  EXPECT_EQ(textAt(paths::signInEmailError), "User not found") << "once the server answered";

  registerAccount("forgetful@example.com", "secret1", "Forgetful");
  type(paths::signInEmail, "forgetful@example.com");
  ASSERT_TRUE(click(recoveryButton));
  frame();
  EXPECT_EQ(textAt(paths::signInEmailError), "");
  EXPECT_TRUE(shown(recoverySent));
  // One mail in all: the earlier request with the empty address produced none.
  EXPECT_EQ(server.outbox().size(), 1u);
  ASSERT_TRUE(click(std::string(recoverySent) + "/OkButton"));
  EXPECT_FALSE(shown(recoverySent));
}

TEST_F(SignInScreen, FacebookEndsAtTheRegistry) {
  // The press goes straight to the registry, which has no Facebook platform and logs that at once,
  // so no frame is needed.
  ASSERT_TRUE(click("Canvas/PanelSignIn/FacebookButton"));
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "Can't find login platform: Facebook"));
}

// A device account service that signs in at once with a fixed code.
class CodeProvider final : public social::GoogleSignInProvider {
 public:
  // `done` is called before signIn returns, so the provider adds no delay of its own and the test
  // measures only the screen's wait.
  void signIn(const social::GoogleSignInConfiguration&, std::function<void(const social::SignInResult&)> done) override {
    done({true, "", "code-from-the-device", "", ""});
  }
};

// The wait before the Google sign-in is a timed routine: frames go on during it.
TEST_F(SignInScreen, GoogleSignsInTwoSecondsLaterWithoutStoppingTheFrames) {
  social::GoogleSignIn::shared().setProvider(std::make_shared<CodeProvider>());
  ASSERT_TRUE(click("Canvas/PanelSignIn/GoogleButton"));
  // At sixty frames a second, 119 frames are about 1.98 seconds, just short of the wait; three
  // more make 122 frames, about 2.03 seconds, just past it.
  frames(119);
  EXPECT_FALSE(engine.log().capture().contains("GoogleSignIn: signing the local user in"));
  frames(3);
  EXPECT_TRUE(engine.log().capture().contains("GoogleSignIn: signing the local user in"));
  // This server has no Google verifier, so the code it was sent is refused as such.
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "Google sign-in is not configured"));
  // The sign-in object is shared by the whole program. Left in place, this provider would also
  // serve the next test, which needs there to be none.
  social::GoogleSignIn::shared().setProvider(nullptr);
}

TEST_F(SignInScreen, WithoutAGoogleProviderTheSignInSaysSo) {
  ASSERT_TRUE(click("Canvas/PanelSignIn/GoogleButton"));
  // 125 frames are about 2.08 seconds, past the two-second wait. The log must show both the
  // missing provider and a failed call to the server, since the request is made even without a
  // code.
  frames(125);
  EXPECT_TRUE(engine.log().capture().contains(social::GoogleSignIn::notAvailable));
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "/client/login-with-google"));
  EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 1) << "the screen does not change";
}

TEST_F(SignInScreen, TheLeaderboardScoreIsSentForTheSignedInPlayer) {
  auto& screen = widget<SignInController>("Canvas/PanelSignIn");
  screen.Sendleaderboard(120);
  frame();
  EXPECT_EQ(textAt(paths::signInEmailError), "User not found") << "not signed in: the failure path";
  // This time the shared client stays signed in after registering, so the same call now has a
  // player to send the score for.
  registerAccount("racer@example.com", "secret1", "Racer One", KeepSignedIn::yes);
  screen.Sendleaderboard(120);
  frame();
  EXPECT_TRUE(engine.log().capture().contains("Sucessfull LeaderBoard Sent"));
}

}  // namespace
}  // namespace logintest
