/*
 * Drives the log-in screen from events on the message bus. start() subscribes the handlers, makes
 * sure the e-mail and accounts platforms are registered, and then initialises the registry for the
 * chosen backend. After that the handlers react to events by switching panels, and those that need
 * the player ask ServerAuthManager for the user, show the name and start a coroutine that fetches
 * the picture. The screen's progress lines travel over the same bus and come back to
 * LoginLogHandler, which prints them.
 */
#include "LoginFramwork/LoginApplication.h"

#include <memory>

#include "LoginFramwork/AccountsPlatform.h"
#include "LoginFramwork/AppEvents.h"
#include "LoginFramwork/LoginEvents.h"
#include "LoginFramwork/LoginPassPlatform.h"
#include "LoginFramwork/LoginServices.h"
#include "LoginFramwork/MessagingSystem.h"
#include "LoginFramwork/ProjectSettings.h"
#include "LoginFramwork/ServerAuthManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/web/WebRequests.h"

namespace Orvane::Script::LoginFramwork::Login {

namespace {
constexpr const char* logType = "INF";
}

void LoginApplication::start() {
  // Set first, because the registry is initialised with this value at the end of start().
  ProjectSettings::SERVER_TYPE = PlatformEnums::Backend::Accounts;

  MessagingSystem& bus = *MessagingSystem::Instance();
  using Handler = MessageHandlerDelegate;
  bus.AddEventListener<LoginEvents::FacebookAuthEvent>(Handler::bind<&LoginApplication::FacebookAuthHandler>(*this));
  bus.AddEventListener<LoginEvents::FacebookCredentialsLoginEvent>(
      Handler::bind<&LoginApplication::FacebookCredentialsLoginHandler>(*this));
  bus.AddEventListener<LoginEvents::GoogleSignInAuthEvent>(Handler::bind<&LoginApplication::GoogleSignInAuthHandler>(*this));
  bus.AddEventListener<LoginEvents::GoogleSignInCredentialsLoginEvent>(
      Handler::bind<&LoginApplication::GoogleSignInCredentialsLoginHandler>(*this));
  bus.AddEventListener<LoginEvents::LoginLogEvent>(Handler::bind<&LoginApplication::LoginLogHandler>(*this));
  bus.AddEventListener<LoginEvents::LoginSignInDoneEvent>(Handler::bind<&LoginApplication::LoginSignInDoneHandler>(*this));
  bus.AddEventListener<LoginEvents::UserCreateDoneEvent>(Handler::bind<&LoginApplication::UserCreateDoneHandler>(*this));
  bus.AddEventListener<AppEvents::OpenRegisterWindowEvent>(Handler::bind<&LoginApplication::OpenRegisterWindowHandler>(*this));
  bus.AddEventListener<AppEvents::RegisterBackEvent>(Handler::bind<&LoginApplication::RegisterBackHandler>(*this));
  bus.AddEventListener<AppEvents::LogOutEvent>(Handler::bind<&LoginApplication::LogoutHandler>(*this));

  // The registry outlives the scene: when the scene opens again its platforms are there already.
  ServerAuthManager& registry = *ServerAuthManager::Instance();
  // Each slot is checked on its own, so a platform that is already registered is kept with its
  // state and not replaced.
  if (!registry.GetServer(PlatformEnums::Backend::Accounts)) {
    registry.AddBackendPlatform(PlatformEnums::Backend::Accounts, std::make_shared<AccountsPlatform>());
  }
  if (!registry.GetLogin(PlatformEnums::Login::Mail)) {
    registry.AddLoginPlatform(PlatformEnums::Login::Mail, std::make_shared<LoginPassPlatform>());
  }
  registry.Init(ProjectSettings::SERVER_TYPE);
}

void LoginApplication::WriteLog(const std::string& mes, const std::string& type) {
  // The line goes over the bus and returns to LoginLogHandler, which prints the message; the type
  // travels along but is not printed.
  MessagingSystem::Instance()->DispatchEvent(std::make_unique<LoginEvents::LoginLogEvent>(mes, type));
}

void LoginApplication::show(const engine::Ref<engine::SceneObject>& panel, bool shown) {
  if (panel) panel->setActive(shown);
}

void LoginApplication::setSignedName(const std::string& text) {
  if (txtSignedUsername) txtSignedUsername->setText(text);
}

void LoginApplication::OpenRegisterWindowHandler(const BaseEvent&) {
  show(PanelSignIn, false);
  show(PanelSignUp, true);
}

void LoginApplication::RegisterBackHandler(const BaseEvent&) {
  show(PanelSignIn, true);
  show(PanelSignUp, false);
}

void LoginApplication::LoginSignInDoneHandler(const BaseEvent&) {
  // The panels change before the user is looked up, so the signed-in view appears even when no
  // user comes back; then only the greeting and the picture are left out.
  show(PanelSignIn, false);
  show(PanelSigned, true);
  WriteLog("Email signin done.", logType);
  const std::optional<LoginUser> user = signedInUser();
  if (!user) return;
  setSignedName("Welcome " + user->DisplayName + "!");
  WriteLog("User:" + user->DisplayName, logType);
  WriteLog("PhotoUrl:" + user->PhotoUrl(), logType);
  // An empty address starts no routine here; the Facebook and Google handlers leave that test to
  // LoadImage.
  if (!user->PhotoUrl().empty()) startRoutine(LoadImage(user->PhotoUrl()));
}

std::optional<LoginUser> LoginApplication::signedInUser() {
  std::optional<LoginUser> user = ServerAuthManager::Instance()->GetUser();
  if (!user) WriteLog("User is null.", logType);
  return user;
}

void LoginApplication::showSigned(bool hideSignUp) {
  show(PanelSignIn, false);
  // With hideSignUp false the sign-up panel keeps whatever state it has; it is not shown.
  if (hideSignUp) show(PanelSignUp, false);
  show(PanelSigned, true);
}

void LoginApplication::FacebookAuthHandler(const BaseEvent&) { showSigned(false); }

void LoginApplication::FacebookCredentialsLoginHandler(const BaseEvent&) {
  // This handler fills in the name and picture but switches no panel; FacebookAuthHandler does
  // that on its own event.
  const std::optional<LoginUser> user = signedInUser();
  if (!user) return;
  WriteLog("User signed in successfully: " + user->DisplayName + " (" + user->UserId + ")", logType);
  setSignedName(user->DisplayName);
  startRoutine(LoadImage(user->PhotoUrl()));
}

void LoginApplication::GoogleSignInAuthHandler(const BaseEvent&) { showSigned(true); }

void LoginApplication::GoogleSignInCredentialsLoginHandler(const BaseEvent&) {
  const std::optional<LoginUser> user = signedInUser();
  if (!user) return;
  setSignedName("Welcome " + user->DisplayName + "!");
  // Unlike the e-mail handler, this one switches the panels only after a user was found.
  showSigned(true);
  startRoutine(LoadImage(user->PhotoUrl()));
}

void LoginApplication::UserCreateDoneHandler(const BaseEvent&) {
  show(PanelLoading, false);
  show(PanelSignIn, false);
  show(PanelSigned, true);
}

void LoginApplication::LogoutHandler(const BaseEvent&) {
  show(PanelProfile, true);
  show(PanelSettings, false);
  show(PanelSigned, false);
  show(PanelSignUp, false);
  show(PanelSignIn, true);
  // The panels are back on the sign-in view before the registry is told to log out, so the screen
  // does not depend on how that call ends.
  ServerAuthManager::Instance()->LogOut();
}

void LoginApplication::LoginLogHandler(const BaseEvent& message) {
  const auto& event = dynamic_cast<const LoginEvents::LoginLogEvent&>(message);
  engine().log().info(std::string("[") + MessagingSystem::deliveringRoutine + "] " + event.message);
}

// The address is taken by value because the coroutine can outlive the handler that starts it: a
// reference to a string owned by the handler's local user could dangle after the co_await.
engine::Routine LoginApplication::LoadImage(std::string imageUri) {
  WriteLog("Loading Image", logType);
  if (imageUri.empty()) co_return;
  engine::web::WebRequests* web = webRequests();
  if (web == nullptr) {
    engine().log().warning("LoginApplication: no web requests to fetch the player's picture with");
    co_return;
  }
  const engine::web::WebImage image = co_await web->getImage(imageUri);
  // A missing texture covers two cases: a failed request, which brings an error text, and an
  // answer that is no picture, whose error is empty.
  if (!image.texture) {
    engine().log().warning("LoginApplication: the player's picture could not be fetched: " +
                           (image.response.error.empty() ? "it is not an image" : image.response.error));
    co_return;
  }
  const int width = image.texture->width();
  const int height = image.texture->height();
  WriteLog("Get Image success, width = " + std::to_string(width) + ", height = " + std::to_string(height), logType);
  // The size is logged even when no image widget is assigned. The sprite's rectangle spans the
  // whole texture, so a 256 by 128 picture gives 0, 0, 256, 128.
  if (Avata) {
    Avata->setSprite(engine::ui::Sprite::fromTexture(
        image.texture, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, {0.0f, 0.0f}));
  }
}

}  // namespace Orvane::Script::LoginFramwork::Login
