#include "LoginFramwork/LoginApplication.h"
#include "LoginFramwork/SignInController.h"
#include "LoginFramwork/SignUpController.h"
#include "LoginFramwork/SwitchLoginSignUp.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SignInPanels.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace content {

namespace {

using Orvane::Script::LoginFramwork::Login::LoginApplication;

// A full-screen panel of the root that the scene keeps hidden until an event shows it.
engine::SceneObject& addHiddenPanel(engine::SceneObject& canvas, std::string name, std::string title) {
  engine::ui::Image& screen = addImage(canvas, std::move(name), {0.0f, 0.0f}, {1280.0f, 720.0f});
  screen.setColor(engine::colors::clear);
  engine::SceneObject& panel = screen.sceneObject();
  styleTitle(addText(panel, "Title", std::move(title), {0.0f, 280.0f}, {800.0f, 70.0f}, 40));
  panel.setActive(false);
  return panel;
}

}  // namespace

// The root's eight panels, the sign-in panel shown; a successful e-mail sign-in loads the
// dashboard behind the loading overlay.
void buildSignInScene(engine::Scene& scene) {
  // The forms stand on one card, drawn under the canvas so the panels keep their children.
  engine::SceneObject& backdrop = addBackdrop(scene);
  engine::ui::Image& card = addImage(backdrop, "FormCard", {0.0f, -10.0f}, {640.0f, 520.0f});
  theme::apply(card, theme::Kind::Panel);
  card.setRaycastTarget(false);
  engine::SceneObject& canvas = addCanvas(scene);
  engine::SceneObject& root = scene.createObject("LoginApplication");
  auto& application = root.addComponent<LoginApplication>();
  auto& panelSwitch = root.addComponent<SwitchLoginSignUp>();

  auto& signIn = addSignInPanel(canvas);
  engine::SceneObject& signInPanel = signIn.sceneObject();
  engine::SceneObject& signUpPanel = addSignUpPanel(canvas, signInPanel, panelSwitch).sceneObject();
  panelSwitch.SignIn = signInPanel;
  panelSwitch.SignUp = signUpPanel;

  engine::SceneObject& signedPanel = addHiddenPanel(canvas, "PanelSigned", "Signed in");
  application.txtSignedUsername = addText(signedPanel, "txtSignedUsername", "", {0.0f, 120.0f}, {800.0f, 60.0f}, 36);
  application.Avata = addImage(signedPanel, "Avata", {0.0f, -40.0f}, {200.0f, 200.0f});
  application.PanelSignIn = signInPanel;
  application.PanelSignUp = signUpPanel;
  application.PanelSigned = signedPanel;
  application.PanelProfile = addHiddenPanel(canvas, "PanelProfile", "Profile");
  application.PanelSettings = addHiddenPanel(canvas, "PanelSettings", "Settings");
  application.PanelLoading = addHiddenPanel(canvas, "PanelLoading", "Loading");
  application.PanelPopup = addHiddenPanel(canvas, "PanelPopup", "");
  application.PanelLog = addHiddenPanel(canvas, "PanelLog", "Log");

  // Last, so that it lies above the panels.
  static_cast<foundation::LoadingOverlay&>(signIn) = addLoadingOverlay(canvas);
}

}  // namespace content
