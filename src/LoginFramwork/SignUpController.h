#pragma once
// The sign-up panel: creates an account from e-mail, password and user name. Success shows the
// popup and resets the coin total of the new account; a refusal becomes the error lines under the
// three fields.
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendResults.h"
#include "platform/engine/Behaviour.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

namespace Orvane::Script::LoginFramwork::Login {

class SignUpController final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::InputField> mailField;
  engine::Ref<engine::ui::InputField> passField;
  engine::Ref<engine::ui::InputField> nicknameField;
  engine::Ref<engine::ui::Button> createButton;
  engine::Ref<engine::SceneObject> LoginScreen;  // the sign-in panel
  engine::Ref<engine::ui::Text> EmailErrorText;
  engine::Ref<engine::ui::Text> PasswordErrorText;
  engine::Ref<engine::ui::Text> UserNameErrorText;
  engine::Ref<engine::SceneObject> succsPoppup;  // "the account was created"

  void start() override;

  // The popup's button: back to the sign-in panel with the three fields emptied.
  void Ok();
  void CreateButtonClickHandler();
  // The back button's handler (wired by the scene): the root switches back to the sign-in panel.
  void BackButtonClickHandler();

 private:
  void OnRegisterSuccess(const racing::backend::RegisterResult& result);
  void OnRegisterFailure(const racing::backend::BackendError& error);
};

}  // namespace Orvane::Script::LoginFramwork::Login
