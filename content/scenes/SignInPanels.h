#pragma once
// The two panels of the sign-in scene, each with its behaviour and the controls it does not wire
// itself bound to it.
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine
namespace Orvane::Script::LoginFramwork::Login {
class SignInController;
class SignUpController;
}  // namespace Orvane::Script::LoginFramwork::Login
class SwitchLoginSignUp;

namespace content {

// A red error line under a field; it clears itself a few seconds after it was set.
engine::ui::Text& addErrorLine(engine::SceneObject& panel, std::string name, glm::vec2 position);

// "PanelSignIn": e-mail and password fields with their error lines, the show-password icon,
// remember-me, recovery, sign-in, sign-up, Google and Facebook buttons, the recovery message.
Orvane::Script::LoginFramwork::Login::SignInController& addSignInPanel(engine::SceneObject& canvas);
// "PanelSignUp" (hidden): e-mail, password and user-name fields with their error lines, create,
// back and sign-in buttons, the popup that says the account was created.
Orvane::Script::LoginFramwork::Login::SignUpController& addSignUpPanel(engine::SceneObject& canvas,
                                                                       engine::SceneObject& signInPanel,
                                                                       SwitchLoginSignUp& panelSwitch);

}  // namespace content
