/*
 * Lays out the account form, fills a SignUpController with its controls and leaves the panel
 * hidden. The create button is handed over without a listener, while back, the sign-in link and
 * the popup's button are bound here. Two objects share the navigation: the controller handles
 * back, the panel switch handles the link.
 */
#include "LoginFramwork/SignUpController.h"
#include "LoginFramwork/SwitchLoginSignUp.h"
#include "LoginFramwork/WhileAlive.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/SignInPanels.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace content {

namespace {
using Orvane::Script::LoginFramwork::whileAlive;
using Orvane::Script::LoginFramwork::Login::SignUpController;
const glm::vec2 fieldSize{520.0f, 56.0f};
}  // namespace

SignUpController& addSignUpPanel(engine::SceneObject& canvas, engine::SceneObject& signInPanel,
                                 SwitchLoginSignUp& panelSwitch) {
  engine::ui::Image& screenImage = addImage(canvas, "PanelSignUp", {0.0f, 0.0f}, {1280.0f, 720.0f});
  screenImage.setColor(engine::colors::clear);
  engine::SceneObject& panel = screenImage.sceneObject();
  styleTitle(addText(panel, "Title", "Create an account", {0.0f, 280.0f}, {600.0f, 70.0f}, 48));
  auto& screen = panel.addComponent<SignUpController>();
  // The sign-in panel has to be built before this one, as the controller keeps it as the screen to
  // return to.
  screen.LoginScreen = signInPanel;
  screen.mailField = addInputField(panel, "MailField", "E-mail address", {0.0f, 190.0f}, fieldSize);
  screen.EmailErrorText = addErrorLine(panel, "EmailErrorText", {0.0f, 148.0f});
  // The length rule is just hint text in the field; nothing in this function checks it.
  screen.passField = addInputField(panel, "PasswordField", "Password (6 characters or more)", {0.0f, 90.0f},
                                   fieldSize, engine::ui::ContentType::Password);
  screen.PasswordErrorText = addErrorLine(panel, "PasswordErrorText", {0.0f, 48.0f});
  screen.nicknameField = addInputField(panel, "NicknameField", "User name", {0.0f, -10.0f}, fieldSize);
  screen.UserNameErrorText = addErrorLine(panel, "UserNameErrorText", {0.0f, -52.0f});
  screen.createButton = addButton(panel, "CreateButton", "Create account", {0.0f, -120.0f}, {520.0f, 60.0f});
  makePrimary(*screen.createButton.get());
  addButton(panel, "BackButton", "Back", {-135.0f, -200.0f}, {250.0f, 56.0f})
      .onClick()
      .addListener(whileAlive(screen, &SignUpController::BackButtonClickHandler));
  addButton(panel, "SignInLink", "I have an account", {135.0f, -200.0f}, {250.0f, 56.0f})
      .onClick()
      .addListener(whileAlive(panelSwitch, &SwitchLoginSignUp::OnSignIn));

  const MessagePanel created = addMessagePanel(panel, "succsPoppup", "Your account was created.", {640.0f, 240.0f});
  created.ok.onClick().addListener(whileAlive(screen, &SignUpController::Ok));
  screen.succsPoppup = created.panel;
  // Hidden last, once the controls are in place, so that the scene opens on the sign-in form.
  panel.setActive(false);
  return screen;
}

}  // namespace content
