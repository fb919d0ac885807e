#pragma once
// The sign-in scene's root: when it starts it sets up the login framework (the backend to sign in
// against, its ten bus handlers, the platforms on the registry) and then reacts to the
// framework's events by switching its eight panels.
#include <string>

#include <optional>

#include "LoginFramwork/BaseEvent.h"
#include "LoginFramwork/LoginUser.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane::Script::LoginFramwork::Login {

class LoginApplication final : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> PanelSignIn;
  engine::Ref<engine::SceneObject> PanelSignUp;
  engine::Ref<engine::SceneObject> PanelSigned;
  engine::Ref<engine::SceneObject> PanelProfile;
  engine::Ref<engine::SceneObject> PanelSettings;
  engine::Ref<engine::SceneObject> PanelLoading;
  engine::Ref<engine::SceneObject> PanelPopup;
  engine::Ref<engine::SceneObject> PanelLog;
  engine::Ref<engine::ui::Text> txtSignedUsername;
  engine::Ref<engine::ui::Image> Avata;  // the player's picture

  void start() override;

  // Queues a LoginLogEvent; LoginLogHandler writes it to the log at the next drain.
  void WriteLog(const std::string& mes, const std::string& type);
  // Shows the picture at the URI in Avata; with no URI it shows nothing.
  engine::Routine LoadImage(std::string imageUri);

  void FacebookAuthHandler(const BaseEvent& message);
  void FacebookCredentialsLoginHandler(const BaseEvent& message);
  void GoogleSignInAuthHandler(const BaseEvent& message);
  void GoogleSignInCredentialsLoginHandler(const BaseEvent& message);
  void LoginLogHandler(const BaseEvent& message);
  // Fails after switching the panels: the backend platform cannot give a user.
  void LoginSignInDoneHandler(const BaseEvent& message);
  void UserCreateDoneHandler(const BaseEvent& message);
  void OpenRegisterWindowHandler(const BaseEvent& message);
  void RegisterBackHandler(const BaseEvent& message);
  void LogoutHandler(const BaseEvent& message);

 private:
  void show(const engine::Ref<engine::SceneObject>& panel, bool shown);
  void setSignedName(const std::string& text);
  void showSigned(bool hideSignUp);
  // The signed-in user; none, and the log line "User is null.", without a current backend.
  std::optional<LoginUser> signedInUser();
};

}  // namespace Orvane::Script::LoginFramwork::Login
