// The nickname prompt, the custom-identifier log-in, the form log-in and the player's picture.
#include <httplib.h>
#include <stb_image_write.h>

#include <chrono>
#include <memory>
#include <regex>
#include <string>

#include "LoginFramwork/AccountsLogin.h"
#include "LoginFramwork/ChangeNickName.h"
#include "LoginFramwork/DataLogin.h"
#include "LoginFramwork/LoginApplication.h"
#include "LoginFramwork/LoginServices.h"
#include "LoginFramwork/NicknameBeforeOnline.h"
#include "engine-web/LocalServer.h"
#include "foundation/AccountsClientSlot.h"
#include "foundation/PreferenceKeys.h"
#include "login/LoginSceneFixture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/kit/PlayerProfile.h"

namespace logintest {
namespace {

using namespace Orvane::Script::LoginFramwork;
using namespace std::chrono_literals;

// The prompt as a scene would hold it; made inactive, woken when activated.
struct Prompt {
  // References into the engine's scene, not owned: they dangle once the object is destroyed or the
  // engine is gone.
  engine::SceneObject& object;
  ChangeNickName& prompt;
  engine::SceneObject& holder;
  engine::ui::InputField& field;
  engine::ui::Button& apply;
  engine::ui::Button& cancel;
};

// Activating the object wakes the behaviour, which needs its holder, field and buttons by then, so
// everything is wired while the object is inactive. With `wake` false it stays asleep, for a test
// in which other code has to bring it up.
Prompt addPrompt(engine::Engine& engine, bool wake = true) {
  engine::SceneObject& object = engine.createObject("NickName");
  object.setActive(false);
  engine::SceneObject& holder = engine.createObject("Holder", &object.transform());
  holder.setActive(false);
  auto& field = engine.createObject("InputField", &holder.transform()).addComponent<engine::ui::InputField>();
  auto& apply = engine.createObject("Apply", &holder.transform()).addComponent<engine::ui::Button>();
  auto& cancel = engine.createObject("Cancel", &holder.transform()).addComponent<engine::ui::Button>();
  auto& prompt = object.addComponent<ChangeNickName>();
  prompt.Holder = holder;
  prompt.InputField = field;
  prompt.ApplyButton = apply;
  prompt.CancelButton = cancel;
  object.setActive(wake);
  return {object, prompt, holder, field, apply, cancel};
}

TEST(ChangeNickName, TheFirstStartOffersADefaultThatStaysWhenCancelled) {
  engine::Engine engine;
  Prompt first = addPrompt(engine);
  EXPECT_TRUE(first.holder.activeSelf());
  // Accepts 0 to 99999 without leading zeros: "Player 7" and "Player 12345" match, "Player 007"
  // does not.
  EXPECT_TRUE(std::regex_match(first.field.text(), std::regex("Player (0|[1-9][0-9]{0,4})"))) << first.field.text();
  const std::string offered = first.field.text();
  ASSERT_TRUE(first.cancel.click());
  EXPECT_FALSE(first.holder.activeSelf());
  // Cancelling does not leave the player nameless: the offered default is stored, which is why the
  // next start stays quiet.
  EXPECT_EQ(kit::PlayerProfile::nickname(), offered);

  engine.destroy(first.object);
  // The step lets the destruction take effect before another prompt is made, so that the instance
  // checked below can only be the new one. The engine is kept, and the stored nickname with it.
  engine.step(1.0f / 60.0f);
  Prompt next = addPrompt(engine);
  EXPECT_EQ(ChangeNickName::Instance(), &next.prompt);
  EXPECT_FALSE(next.holder.activeSelf()) << "the next start does not ask again";
}

TEST(ChangeNickName, ApplySetsTheTypedNicknameEvenAnEmptyOne) {
  engine::Engine engine;
  Prompt prompt = addPrompt(engine);
  prompt.field.setText("");
  ASSERT_TRUE(prompt.apply.click());
  EXPECT_FALSE(prompt.holder.activeSelf());
  // The key's presence shows that the empty name was really saved as a choice.
  EXPECT_TRUE(engine.preferences().hasKey(foundation::keys::nn));
  EXPECT_EQ(kit::PlayerProfile::nickname(), "");
  // Asked for directly, the prompt opens even though a nickname is already stored.
  prompt.prompt.Show();
  EXPECT_TRUE(prompt.holder.activeSelf());
}

// The first online play asks once, whether the player applies or cancels, and goes on only after
// the answer; a player who has a nickname is never asked.
TEST(NicknameBeforeOnline, AsksOnceBeforeTheFirstOnlinePlayAndGoesOnAfterTheAnswer) {
  const struct {
    const char* answer;  // "apply", "cancel", or "" when a nickname exists already
    // Typed before cancelling as well, to prove that cancelling discards it.
    const char* typed;
  } cases[] = {{"apply", "Rally"}, {"cancel", "Rally"}, {"", ""}};
  for (const auto& c : cases) {
    // A new engine for each case starts without a nickname, which the first two cases need to be
    // asked at all.
    engine::Engine engine;
    const bool known = *c.answer == '\0';
    if (known) kit::PlayerProfile::setNickname("Known");
    // Left asleep, so the gate itself has to wake the prompt.
    Prompt prompt = addPrompt(engine, false);
    auto& gate = engine.createObject("Gate").addComponent<NicknameBeforeOnline>();
    gate.Prompt = prompt.prompt;
    int wentOn = 0;
    gate.Through([&wentOn] { ++wentOn; });
    if (!known) {
      // `activeInHierarchy` also requires the prompt's own object to be active; the holder's own
      // flag would not show that.
      EXPECT_TRUE(prompt.holder.activeInHierarchy()) << c.answer;
      EXPECT_EQ(wentOn, 0) << "online play waits for the answer";
      prompt.field.setText(c.typed);
      ASSERT_TRUE((std::string(c.answer) == "apply" ? prompt.apply : prompt.cancel).click());
    }
    // Exactly once: with a nickname `Through` has already gone on by itself, otherwise the button
    // click did it.
    EXPECT_EQ(wentOn, 1) << c.answer;
    EXPECT_FALSE(prompt.holder.activeInHierarchy()) << c.answer;
    const std::string name = kit::PlayerProfile::nickname();
    // Applying stores "Rally"; after a cancel the offered default stays, and a known player keeps
    // "Known".
    EXPECT_TRUE(std::string(c.answer) == "apply" ? name == "Rally" : name != "Rally") << c.answer << ": " << name;

    gate.Through([&wentOn] { ++wentOn; });
    // The count goes from 1 to 2 within the call, with no click and no frame in between.
    EXPECT_EQ(wentOn, 2) << "the second online play goes on at once";
    EXPECT_FALSE(prompt.holder.activeInHierarchy()) << c.answer;
  }
}

// The custom-identifier log-in runs when its behaviour starts, against the real server.
class AccountsLoginTest : public LoginSceneTest {
 protected:
  // Starts the behaviour with the given client in the shared slot and returns once its answer has
  // been handled.
  void startLogin(racing::backend::BackendClient& accounts) {
    foundation::setAccountsClient(&accounts);
    engine.createObject("AccountsLogin").addComponent<AccountsLogin>();
    frame();  // started: the call goes out
    // This client is separate from the fixture's, whose frames do not serve it, so its answer is
    // awaited and delivered by hand. Callbacks run in `poll`, not when the answer arrives.
    EXPECT_TRUE(untitled.waitUntilAnswered(20s));
    untitled.poll();
    // The fixture's client goes back into the slot, because this class's members are destroyed
    // before those of its base and the slot would be left pointing at a dead client.
    foundation::setAccountsClient(&client);
  }
  racing::backend::HttpBackendClient untitled{{server.baseUrl(), "", "", std::chrono::seconds(10)}};
};

TEST_F(AccountsLoginTest, AClientWithoutATitleIdGetsTheConfiguredOneAndLogsIn) {
  setLoginSettings({server.settings().titleId, "SharedRacingAccount", ""});
  startLogin(untitled);
  EXPECT_EQ(untitled.titleId(), server.settings().titleId);
  EXPECT_TRUE(untitled.isSignedIn());
  EXPECT_TRUE(engine.log().capture().contains("Congratulations, you made your first successful API call!"));
  // The log-in reached the database: the identifier is now linked to an account.
  EXPECT_EQ(server.rows("external_logins"), 1);
}

TEST_F(AccountsLoginTest, AFailureIsLoggedWithTheReport) {
  setLoginSettings({server.settings().titleId, "", ""});
  startLogin(untitled);
  EXPECT_FALSE(untitled.isSignedIn());
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "Something went wrong with your first API call.  :("));
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "Here's some debug information:"));
  // Only the start is fixed: the endpoint's path comes first and the server's reason follows.
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "/client/login-with-custom-id: "));
}

// A web page server for the form log-in (HTTPS, a certificate made for the test) and pictures.
class WebPathsTest : public ::testing::Test {
 protected:
  explicit WebPathsTest(bool tls = true) : site(tls) {
    site.routes().Post("/login.php", [this](const httplib::Request& request, httplib::Response& response) {
      // Stores the fields as the server decoded them, so a test can tell whether special
      // characters survived the encoding. Read it only after `frames`, which waits for the answer.
      posted = request.get_param_value("username") + "/" + request.get_param_value("password");
      const std::string name = request.get_param_value("username");
      // The body of this answer begins with a zero like a success, so only the status can make the
      // log-in fail.
      if (name == "broken") response.status = 500;
      response.set_content(name == "broken" ? "0 but broken" : answers[name], "text/plain");
    });
    site.routes().Get("/avatar.png", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(picture(), "image/png");
    });
    // The routes are in place before the server starts to take requests.
    site.start();
    engine::web::WebSettings settings;
    // The certificate is made for the test and no system store knows it, so without this the HTTPS
    // requests would be refused.
    settings.caFile = site.certificate();
    web = std::make_unique<engine::web::WebRequests>(engine.log(), settings);
    setWebRequests(web.get());
  }
  ~WebPathsTest() override {
    // Members are destroyed in reverse order, `web` before `engine`, so the engine is shut down
    // here while its behaviours can still reach `web`. The shared pointer is cleared last for the
    // same reason.
    engine.shutdown();
    setWebRequests(nullptr);
  }

  // A 3 x 2 picture.
  static std::string picture() {
    // Width and height differ, so a mix-up of the two would show in the checks. A row is 3 * 4 =
    // 12 bytes, the stride passed to the encoder.
    const unsigned char rgba[3 * 2 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                                           0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    // The encoder hands its output to a callback, which appends so that it works however many
    // pieces arrive.
    std::string png;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
          static_cast<std::string*>(out)->append(static_cast<char*>(data), static_cast<std::size_t>(size));
        },
        &png, 3, 2, 4, rgba, 3 * 4);
    return png;
  }

  void frames(int count) {
    // The order is wait, deliver, step. A request made before the call is answered in the first
    // pass; one sent by a routine during a step is answered in the next, so it needs one pass
    // more.
    for (int i = 0; i < count; ++i) {
      EXPECT_TRUE(web->waitUntilAnswered(20s));
      web->poll();
      engine.step(1.0f / 60.0f);
    }
  }

  // Declared first and so destroyed last: the server outlives the client that talks to it.
  webtest::LocalServer site;
  engine::Engine engine;
  std::unique_ptr<engine::web::WebRequests> web;
  std::map<std::string, std::string> answers{{"zero-text", "0 Login successful"}, {"zero", "0"}, {"one", "1 wrong"}, {"empty", ""}};
  std::string posted;
};

TEST_F(WebPathsTest, TheFormLogInSucceedsOnlyOnAnAnswerThatBeginsWithZero) {
  struct Case {
    const char* username;
    const char* line;
  };
  const Case cases[] = {
      {"zero-text", "User Login Success."}, {"zero", "User Login Success."}, {"one", "User Login Failed."},
      {"empty", "User Login Failed."},      {"broken", "User Login Failed."},
  };
  auto& form = engine.createObject("Form").addComponent<DataLogin>();
  form.inputUsername1 = engine.createObject("Username").addComponent<engine::ui::InputField>();
  form.inputPassword1 = engine.createObject("Password").addComponent<engine::ui::InputField>();
  form.UserURL1 = site.origin() + "/login.php";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.username);
    engine.log().capture().clear();
    form.inputUsername1->setText(c.username);
    // The space and the ampersand have special meaning in a form body; sent unencoded, the
    // ampersand would cut the password short.
    form.inputPassword1->setText("secret 1&2");
    form.Button_Click1();
    frames(2);
    EXPECT_EQ(posted, std::string(c.username) + "/secret 1&2");
    // The log was cleared for this case, so one attempt gives one line and never both outcomes.
    EXPECT_EQ(engine.log().capture().count(engine::LogLevel::Info), 1u);
    EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Info, c.line));
  }
}

TEST_F(WebPathsTest, TheFormIsNeverSentToAnAddressThatIsNotHttps) {
  auto& form = engine.createObject("Form").addComponent<DataLogin>();
  // Nothing needs to listen here, as the address must be turned down before any connection is
  // tried.
  form.UserURL1 = "http://127.0.0.1:9/login.php";
  form.Button_Click1();
  frames(1);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "not an HTTPS address"));
  EXPECT_TRUE(engine.log().capture().contains("User Login Failed."));
  // No request is left waiting, yet the player still gets the usual failure line.
  EXPECT_EQ(web->pending(), 0u);
}

TEST_F(WebPathsTest, AnEmptyEndpointTakesTheConfiguredOne) {
  setLoginSettings({"", "", site.origin() + "/login.php"});
  engine::SceneObject& object = engine.createObject("Form");
  // Adding the component to an inactive object holds its waking back until the activation below,
  // when the empty endpoint is filled in.
  object.setActive(false);
  auto& form = object.addComponent<DataLogin>();
  object.setActive(true);
  EXPECT_EQ(form.UserURL1, site.origin() + "/login.php");
  // The settings are shared by the whole process, so they are reset to keep this server's address
  // out of later tests.
  setLoginSettings({});
}

TEST_F(WebPathsTest, TheRootShowsThePlayersPictureFromItsAddress) {
  engine::SceneObject& object = engine.createObject("LoginApplication");
  auto& root = object.addComponent<Login::LoginApplication>();
  auto& avatar = engine.createObject("Avata").addComponent<engine::ui::Image>();
  root.Avata = avatar;
  frames(1);  // started: its log handler is on the bus
  root.startRoutine(root.LoadImage(site.origin() + "/avatar.png"));
  // Leaves frames for sending the request, taking its answer and resuming the routine that sets
  // the sprite.
  frames(3);
  ASSERT_NE(avatar.sprite(), nullptr);
  // Left, top, width and height: the sprite covers the whole 3 x 2 picture.
  EXPECT_EQ(avatar.sprite()->region(), glm::vec4(0.0f, 0.0f, 3.0f, 2.0f));
  EXPECT_EQ(avatar.sprite()->pivot(), glm::vec2(0.0f, 0.0f));
  EXPECT_TRUE(engine.log().capture().contains("[TriggerMessage] Loading Image"));
  EXPECT_TRUE(engine.log().capture().contains("[TriggerMessage] Get Image success, width = 3, height = 2"));

  // Cleared first, since the sprite from the successful load would otherwise hide whether a failed
  // one sets anything.
  avatar.setSprite(nullptr);
  // No route serves this path, so the server answers with an error; the empty address after it
  // gives nothing to fetch. Neither may set a sprite.
  root.startRoutine(root.LoadImage(site.origin() + "/missing.png"));
  root.startRoutine(root.LoadImage(""));
  frames(3);
  EXPECT_EQ(avatar.sprite(), nullptr);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "the player's picture could not be fetched"));
}

}  // namespace
}  // namespace logintest
