/*
 * Tests the menus on a real engine: starting a race with its loading overlay, opening settings,
 * signing out, the splash timer, the sign-in panels and a menu that opens and closes. The fixture
 * builds a small menu scene and keeps raw pointers to its manager and button, so checks on them
 * come before the frames in which another scene replaces it. Scene changes are asked for first and
 * take effect in later frames, which is why tests step the engine before they read the active
 * scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "foundation/AccountsClientSlot.h"
#include "foundation/LoadLoginScreen.h"
#include "foundation/Menu.h"
#include "foundation/MenuManager.h"
#include "foundation/SplashsceneLoader.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

using engine::SceneObject;
using racing::backend::BackendClient;

// Stands in for the accounts service without a network. The sign-out test is the one that makes it
// and expects a single call; a method called without an expectation returns gmock's default, such
// as false or 0, with a warning.
class MockBackendClient : public BackendClient {
 public:
  MOCK_METHOD(void, setTitleId, (const std::string&), (override));
  MOCK_METHOD(std::string, titleId, (), (const, override));
  MOCK_METHOD(void, loginWithEmail, (const EmailLogin&, racing::backend::OnSuccess<racing::backend::LoginResult>,
                                     racing::backend::OnFailure), (override));
  MOCK_METHOD(void, loginWithCustomId, (const std::string&, bool, racing::backend::OnSuccess<racing::backend::LoginResult>,
                                        racing::backend::OnFailure), (override));
  MOCK_METHOD(void, loginWithFacebook, (const std::string&, bool, racing::backend::OnSuccess<racing::backend::LoginResult>,
                                        racing::backend::OnFailure), (override));
  MOCK_METHOD(void, loginWithGoogle, (const std::string&, bool, racing::backend::OnSuccess<racing::backend::LoginResult>,
                                      racing::backend::OnFailure), (override));
  MOCK_METHOD(void, registerUser, (const std::string&, const std::string&, const std::string&,
                                   racing::backend::OnSuccess<racing::backend::RegisterResult>, racing::backend::OnFailure),
              (override));
  MOCK_METHOD(void, sendAccountRecoveryEmail, (const std::string&, racing::backend::OnSuccess<racing::backend::Done>,
                                               racing::backend::OnFailure), (override));
  MOCK_METHOD(void, updatePlayerStatistics, (const std::vector<racing::backend::Statistic>&,
                                             racing::backend::OnSuccess<racing::backend::Done>, racing::backend::OnFailure),
              (override));
  MOCK_METHOD(void, getLeaderboard, (const std::string&, int, int,
                                     racing::backend::OnSuccess<racing::backend::LeaderboardResult>,
                                     racing::backend::OnFailure), (override));
  MOCK_METHOD(void, getRoomTicket, (const std::string&, const std::string&,
                                    racing::backend::OnSuccess<racing::backend::RoomTicketResult>,
                                    racing::backend::OnFailure), (override));
  MOCK_METHOD(void, forgetAllCredentials, (), (override));
  MOCK_METHOD(bool, isSignedIn, (), (const, override));
  MOCK_METHOD(int, poll, (), (override));
};

// The main menu: a MenuManager with its click sound and overlay, the "Play" button wired to it,
// and the scenes it moves to.
class MenuManagerTest : public ::testing::Test {
 protected:
  // Loads the menu and steps a frame, so that the scene's builder has run and set manager and play
  // before a test uses them.
  MenuManagerTest() {
    engine.scenes().registerScene(6, "MainManu", [this](engine::Scene& scene) {
      SceneObject& holder = scene.createObject("Menu");
      // Away from the origin, so the settings test can tell that the clone is placed at this
      // object.
      holder.transform().setPosition({1.0f, 2.0f, 3.0f});
      auto& sound = holder.addComponent<engine::AudioSource>();
      // Half a second is about 30 frames, so the click still sounds when a test asks right after
      // it.
      sound.setClip(std::make_shared<engine::AudioClip>("click", 0.5f));
      // The manager's source is not set here, so the sound checks pass only if the manager finds
      // the audio source on its own.
      manager = &holder.addComponent<foundation::MenuManager>();
      SceneObject& panel = scene.createObject("loadingPanel");
      panel.setActive(false);
      manager->loadingPanel = panel;
      manager->loadingText = scene.createObject("loadingText", &panel.transform()).addComponent<engine::ui::Text>();
      play = &scene.createObject("Play").addComponent<engine::ui::Button>();
    });
    engine.scenes().registerScene(7, "GamePlay", [](engine::Scene&) {});
    engine.scenes().registerScene(1, "LoginScreen", [](engine::Scene&) {});
    engine.scenes().loadScene(6);
    frame();
  }
  // The slot holds a plain pointer to a mock that is local to its test and gone by now. Clearing
  // it here comes before the engine member is destroyed and keeps the pointer from reaching the
  // next test.
  ~MenuManagerTest() override { foundation::setAccountsClient(nullptr); }

  void frame() { engine.step(1.0f / 60); }
  bool panelShown() const {
    const engine::SceneObject* panel = manager->loadingPanel.get();
    return panel != nullptr && panel->activeSelf();
  }
  bool clickSounded() const {
    const engine::AudioSource* sound = manager->source.get();
    return sound != nullptr && sound->isPlaying();
  }

  engine::Engine engine;
  // Built with the menu scene, which lives through each test.
  foundation::MenuManager* manager = nullptr;
  engine::ui::Button* play = nullptr;
};

TEST_F(MenuManagerTest, PlayLoadsTheRaceOnceWithTheOverlay) {
  int loads = 0;
  play->onClick().addListener([&] {
    ++loads;
    manager->LoadGamePlay(7);
  });
  EXPECT_TRUE(play->click());
  // After the first click the button no longer takes input, so this one is refused and the counter
  // stays at 1.
  EXPECT_FALSE(play->click());
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(play->interactable());
  EXPECT_TRUE(clickSounded());
  EXPECT_TRUE(panelShown());

  // Gives the load up to 5 frames. Button, sound and panel are checked before this loop, while the
  // menu scene still exists.
  for (int i = 0; i < 5 && engine.scenes().activeScene().buildIndex() != 7; ++i) frame();
  EXPECT_EQ(engine.scenes().activeScene().name(), "GamePlay");
}

TEST_F(MenuManagerTest, AnUnknownLevelLeavesTheOverlayAtZero) {
  // No scene is registered as 99. The 10 frames that follow are twice what the real load is
  // allowed, and the menu must still be active.
  manager->LoadGamePlay(99);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(engine.scenes().activeScene().name(), "MainManu");
  EXPECT_TRUE(panelShown());
  const engine::ui::Text* percent = manager->loadingText.get();
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->text(), "0%");
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "99"));
}

TEST_F(MenuManagerTest, SettingsCloneTheTemplateAtTheMenu) {
  SceneObject& settings = engine.createTemplate("SettingsPanel");
  // Turned by 90 degrees, so that the identity rotation checked below (glm::quat takes w first)
  // proves that the clone does not take over the template's.
  settings.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  manager->OnSettingClick(settings);
  SceneObject* clone = engine.find("SettingsPanel(Clone)");
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(clone->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(clickSounded());
}

TEST_F(MenuManagerTest, HelpSignsOutAndOpensTheSignInScene) {
  MockBackendClient accounts;
  foundation::setAccountsClient(&accounts);
  // Set before the click, as gmock requires; the count is checked when the mock is destroyed at
  // the end of the test.
  EXPECT_CALL(accounts, forgetAllCredentials()).Times(1);
  manager->OnHelpClick();
  EXPECT_TRUE(clickSounded());
  frame();
  EXPECT_EQ(engine.scenes().activeScene().name(), "LoginScreen");
}

TEST(SplashsceneLoader, LoadsTheSignInSceneAfterItsTimer) {
  engine::Engine engine;
  engine.scenes().registerScene(0, "Splash", [](engine::Scene& scene) {
    scene.createObject("Splash").addComponent<foundation::SplashsceneLoader>().timer = 1.0f;
  });
  engine.scenes().registerScene(1, "LoginScreen", [](engine::Scene&) {});
  engine.scenes().loadScene(0);
  // 60 steps of 1/60 s come to about the timer's one second, and Splash must still be active. Two
  // more steps are enough for the timer to end and the load to take effect.
  for (int i = 0; i < 60; ++i) engine.step(1.0f / 60);
  EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 0);
  engine.step(1.0f / 60);
  engine.step(1.0f / 60);
  EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 1);
}

TEST(LoginPanels, SwitchBetweenSignInAndSignUp) {
  engine::Engine engine;
  SceneObject& signIn = engine.createObject("SignIn");
  SceneObject& signUp = engine.createObject("SignUp");
  // Starts with one panel on, and each call must switch both, so that one is shown at a time.
  signUp.setActive(false);
  auto& screen = engine.createObject("Login").addComponent<foundation::LoadLoginScreen>();
  screen.SignIn = signIn;
  screen.SignUp = signUp;

  screen.OnSignUp();
  EXPECT_FALSE(signIn.activeSelf());
  EXPECT_TRUE(signUp.activeSelf());
  screen.OnSignIn();
  EXPECT_TRUE(signIn.activeSelf());
  EXPECT_FALSE(signUp.activeSelf());
}

TEST(Menu, OpenAndCloseShowAndHideIt) {
  engine::Engine engine;
  auto& menu = engine.createObject("RoomMenu").addComponent<foundation::Menu>();
  // Closed first because a new object is active, and Open would otherwise have nothing to change.
  // The flag and the object's active state must agree after each call.
  menu.Close();
  EXPECT_FALSE(menu.open);
  EXPECT_FALSE(menu.sceneObject().activeSelf());
  menu.Open();
  EXPECT_TRUE(menu.open);
  EXPECT_TRUE(menu.sceneObject().activeSelf());
}

}  // namespace
