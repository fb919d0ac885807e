/*
 * Lays out the sign-in form and connects it to its SignInController. The controller is added to
 * the panel first, and its fields are then filled with the controls as they are made. Some buttons
 * are handed over without a listener, which leaves their clicks to the controller; the others have
 * a controller method bound to them here. The error line is shared with the sign-up form.
 */
#include "LoginFramwork/EmptyString.h"
#include "LoginFramwork/SignInController.h"
#include "LoginFramwork/WhileAlive.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/PointerBindings.h"
#include "content/scenes/SignInPanels.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace content {

namespace {

using Orvane::Script::LoginFramwork::whileAlive;
using Orvane::Script::LoginFramwork::Login::SignInController;

const glm::vec2 fieldSize{520.0f, 56.0f};
const glm::vec2 errorSize{520.0f, 30.0f};

}  // namespace

// The line starts empty and carries its own EmptyString component, which is pointed back at it. A
// caller has only to set the text; no timer or clean-up is needed on its side.
engine::ui::Text& addErrorLine(engine::SceneObject& panel, std::string name, glm::vec2 position) {
  engine::ui::Text& line = addText(panel, std::move(name), "", position, errorSize, 20);
  line.setColor(engine::colors::red);
  line.sceneObject().addComponent<EmptyString>().Warring = line;
  return line;
}

SignInController& addSignInPanel(engine::SceneObject& canvas) {
  engine::ui::Image& screenImage = addImage(canvas, "PanelSignIn", {0.0f, 0.0f}, {1280.0f, 720.0f});
  // The full-screen image serves as a container for the form; made clear, it lets the backdrop
  // show through.
  screenImage.setColor(engine::colors::clear);
  engine::SceneObject& panel = screenImage.sceneObject();
  styleTitle(addText(panel, "Title", "Sign in", {0.0f, 280.0f}, {600.0f, 70.0f}, 48));
  auto& screen = panel.addComponent<SignInController>();
  screen.inputField = addInputField(panel, "EmailField", "E-mail address", {0.0f, 190.0f}, fieldSize);
  screen.EmailErrorText = addErrorLine(panel, "EmailErrorText", {0.0f, 148.0f});
  screen.passField = addInputField(panel, "PasswordField", "Password", {0.0f, 90.0f}, fieldSize,
                                   engine::ui::ContentType::Password);
  screen.PasswordErrorText = addErrorLine(panel, "PasswordErrorText", {0.0f, 48.0f});

  // Held down, it shows the password in the clear.
  engine::ui::Image& eye = addImage(panel, "Eye", {310.0f, 90.0f}, {80.0f, 48.0f});
  theme::apply(eye, theme::Kind::Card);
  addText(eye.sceneObject(), "Text", "Show", {0.0f, 0.0f}, {80.0f, 48.0f}, 20);
  auto& hold = eye.sceneObject().addComponent<PointerBindings>();
  // Both halves of the hold must stay bound: OnEyeDown answers the press and OnEyeUp the release,
  // without which the password would stay readable.
  hold.pressed = whileAlive(screen, &SignInController::OnEyeDown);
  hold.released = whileAlive(screen, &SignInController::OnEyeUp);
  screen.eye = eye.sceneObject();

  screen.IsRemember = addToggle(panel, "RememberToggle", "Remember me", {-130.0f, 0.0f}, {260.0f, 40.0f});
  addButton(panel, "ForgotPasswordButton", "Forgot password?", {150.0f, 0.0f}, {220.0f, 40.0f})
      .onClick()
      .addListener(whileAlive(screen, &SignInController::ForgetPassword));
  // Sign-in, register and Google get no listener here, so look in the controller for what they do.
  // Forgot password and Facebook are bound in this function.
  screen.loginButton = addButton(panel, "LoginButton", "Sign in", {0.0f, -60.0f}, {520.0f, 60.0f});
  makePrimary(*screen.loginButton.get());
  screen.registerButton = addButton(panel, "RegisterButton", "Create an account", {0.0f, -130.0f}, fieldSize);
  screen.googleSignInButton = addButton(panel, "GoogleButton", "Google", {-135.0f, -200.0f}, {250.0f, 56.0f});
  engine::ui::Button& facebook = addButton(panel, "FacebookButton", "Facebook", {135.0f, -200.0f}, {250.0f, 56.0f});
  facebook.onClick().addListener(whileAlive(screen, &SignInController::FacebookButtonClickHandler));
  screen.facebookButton = facebook;

  // Added after the form's controls, so that the message lies above them.
  const MessagePanel sent = addMessagePanel(panel, "ForgetPasswordMgs",
                                            "A mail with a link to set a new password is on its way.", {640.0f, 240.0f});
  sent.ok.onClick().addListener(whileAlive(screen, &SignInController::OnPasswordResetMessageOk));
  screen.ForgetPasswordMgs = sent.panel;
  return screen;
}

}  // namespace content
