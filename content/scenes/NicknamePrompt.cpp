/*
 * Builds the nickname prompt and the gate that opens it, as two separate objects in the scene. The
 * prompt carries a ChangeNickName wired to the field and the two buttons, and is hidden once it is
 * complete. The gate gets a reference to that component and is returned, so that bindOnlineClick
 * can send an online button's click through it.
 */
#include "content/scenes/NicknamePrompt.h"

#include "LoginFramwork/ChangeNickName.h"
#include "LoginFramwork/NicknameBeforeOnline.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

namespace {

using Orvane::Script::LoginFramwork::ChangeNickName;
using Orvane::Script::LoginFramwork::NicknameBeforeOnline;

const glm::vec2 panelSize{640.0f, 320.0f};
const engine::Color shadeColour{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color panelColour{0.12f, 0.13f, 0.16f, 0.95f};

}  // namespace

NicknameBeforeOnline& addNicknamePrompt(engine::Scene& scene) {
  engine::SceneObject& prompt = scene.createObject("NicknamePrompt");
  prompt.addComponent<engine::ui::RectTransform>().setSize(referenceScreenSize);
  prompt.addComponent<engine::ui::Canvas>().setSortingOrder(nicknamePromptSortingOrder);
  // Added before the panel so that it lies beneath the form.
  addImage(prompt, "Shade", {0.0f, 0.0f}, referenceScreenSize).setColor(shadeColour);
  engine::ui::Image& panel = addImage(prompt, "Panel", {0.0f, 0.0f}, panelSize);
  panel.setColor(panelColour);
  addText(panel.sceneObject(), "Title", "Your nickname in online races", {0.0f, 100.0f}, {580.0f, 60.0f}, 30);
  auto& nickname = prompt.addComponent<ChangeNickName>();
  nickname.Holder = prompt;
  nickname.InputField = addInputField(panel.sceneObject(), "InputField", "Nickname", {0.0f, 10.0f}, {480.0f, 64.0f});
  // Centred 130 to either side and 220 wide, the two buttons leave a gap of 40 between them.
  nickname.ApplyButton = addButton(panel.sceneObject(), "ApplyButton", "Apply", {-130.0f, -100.0f}, {220.0f, 64.0f});
  nickname.CancelButton = addButton(panel.sceneObject(), "CancelButton", "Cancel", {130.0f, -100.0f}, {220.0f, 64.0f});
  prompt.setActive(false);

  // The gate needs an object of its own: on the prompt it would be inactive along with it until
  // the prompt is shown.
  auto& gate = scene.createObject("NicknameCheck").addComponent<NicknameBeforeOnline>();
  gate.Prompt = nickname;
  return gate;
}

}  // namespace content
