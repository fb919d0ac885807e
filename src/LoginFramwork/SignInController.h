#pragma once
// The sign-in panel: e-mail and password with a remember-me toggle and a show-password icon,
// e-mail sign-in (which loads the dashboard with the loading overlay), account recovery, the
// sign-up panel's button, and the Google and Facebook buttons. The backend's refusals become the
// error lines under the two fields.
#include <string>

#include "foundation/LoadingRoutine.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendResults.h"
#include "platform/engine/Behaviour.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine::ui

namespace Orvane::Script::LoginFramwork::Login {

class SignInController final : public engine::Behaviour, public foundation::LoadingOverlay {
 public:
  // The signed-in player's user name, for the rest of the process; empty until a sign-in.
  inline static std::string playerName;

  engine::Ref<engine::ui::InputField> inputField;  // e-mail address
  engine::Ref<engine::ui::InputField> passField;   // password content
  engine::Ref<engine::ui::Button> loginButton;
  engine::Ref<engine::ui::Button> googleSignInButton;
  engine::Ref<engine::ui::Button> registerButton;
  engine::Ref<engine::ui::Button> facebookButton;  // wired by the scene
  engine::Ref<engine::ui::Text> EmailErrorText;
  engine::Ref<engine::ui::Text> PasswordErrorText;
  engine::Ref<engine::ui::Toggle> IsRemember;
  bool checkRemember = false;
  bool IsPassShow = false;
  engine::Ref<engine::SceneObject> eye;                // the show-password icon
  engine::Ref<engine::SceneObject> ForgetPasswordMgs;  // "the recovery mail was sent"
  std::string _message;

  void start() override;
  // Restores the remembered account while remember-me is on; shows the eye while there is a password.
  void update() override;

  // For the scene's buttons and pointer events.
  void ForgetPassword();
  void OnPasswordResetMessageOk();
  void OnEyeDown();
  void OnEyeUp();
  void SetMessage(const std::string& message, bool error);
  void Sendleaderboard(int score);

  void EmailLoginButtonClickHandler();
  void RegisterButtonClickHandler();
  // Waits 2 s of real time in a timed routine (the frame loop runs on), then signs in with Google.
  void GoogleButtonClickHandler();
  void FacebookButtonClickHandler();
  void RememberMe(bool on);
  void FailureCallback(const racing::backend::BackendError& error);

 private:
  void OnLoginSuccess(const racing::backend::LoginResult& result);
  void OnLoginFailure(const racing::backend::BackendError& error);
  void OnPasswordResetSuccess(const racing::backend::Done& done);
  void OnError(const racing::backend::BackendError& error);
  void OnLeaderboardSent(const racing::backend::Done& done);
  engine::Routine GoogleSignInRoutine();
  void configureGoogleSignIn();
  void setError(const engine::Ref<engine::ui::Text>& line, const std::string& text);
};

}  // namespace Orvane::Script::LoginFramwork::Login
