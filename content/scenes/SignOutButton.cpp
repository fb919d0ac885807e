/*
 * Makes a button and, for each call, a new scene object whose MenuManager handles the click.
 */
#include "content/scenes/SignOutButton.h"

#include "content/scenes/FormWidgets.h"
#include "foundation/MenuManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"

namespace content {

engine::ui::Button& addSignOutButton(engine::SceneObject& parent, glm::vec2 position) {
  engine::SceneObject& holder = parent.scene().createObject("MenuManager");
  // Goes on before MenuManager, so that the audio source is already there when the behaviour is
  // added.
  holder.addComponent<engine::AudioSource>();
  auto& menu = holder.addComponent<foundation::MenuManager>();
  engine::ui::Button& button = addButton(parent, "SignOut", "Sign out", position, {200.0f, 60.0f});
  // Despite its name, OnHelpClick is the handler that signs out.
  engine::ui::bindClick(button, menu, &foundation::MenuManager::OnHelpClick);
  return button;
}

}  // namespace content
