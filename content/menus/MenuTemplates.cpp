/*
 * Tells the template library how to build the message box, the interface-sound player and the
 * settings panel. registerMenuTemplates stores a name and a builder for each; a builder runs when
 * the library calls it with an engine. The two builders defined here create a template root, add
 * its parts and store references to them in the root's main component, so that component needs no
 * search by name.
 */
#include "content/menus/MenuTemplates.h"

#include <string>

#include "content/scenes/FormWidgets.h"
#include "content/scenes/UiBuilders.h"
#include "menus/MessageBox.h"
#include "menus/SoundControllerInUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/TemplateLibrary.h"

namespace menucontent {
namespace {

constexpr int messageBoxSortingOrder = 100;  // above every menu and HUD canvas
const engine::Color shadeColour{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color panelColour{0.12f, 0.13f, 0.16f, 0.95f};
const glm::vec2 screenSize{1280.0f, 720.0f};
const glm::vec2 panelSize{640.0f, 320.0f};
const glm::vec2 buttonSize{220.0f, 64.0f};

// The button must have its text object as first child, because the result is dereferenced at once.
engine::ui::Text& label(engine::ui::Button& button) {
  return *button.sceneObject().transform().child(0)->sceneObject().getComponent<engine::ui::Text>();
}

// A full-screen shade (it takes every tap, so the box is modal) under a panel with the message
// and the two buttons.
engine::SceneObject& buildMessageBox(engine::Engine& engine, const std::string& name) {
  engine::SceneObject& root = engine.createTemplate(name);
  root.addComponent<engine::ui::RectTransform>();
  root.addComponent<engine::ui::Canvas>().setSortingOrder(messageBoxSortingOrder);
  content::addImage(root, "Shade", {0.0f, 0.0f}, screenSize).setColor(shadeColour);
  engine::ui::Image& panel = content::addImage(root, "Panel", {0.0f, 0.0f}, panelSize);
  panel.setColor(panelColour);
  auto& box = root.addComponent<menus::MessageBox>();
  box.MessageText = content::addText(panel.sceneObject(), "Message", "", {0.0f, 50.0f}, {580.0f, 180.0f}, 28);
  // Centred 140 to either side, the 220-wide buttons run from 30 to 250: 60 lies between them and
  // 70 remains to the panel's edge at 320.
  engine::ui::Button& apply = content::addButton(panel.sceneObject(), "ApplyButton", menus::MessageBox::defaultApplyText,
                                                 {-140.0f, -100.0f}, buttonSize);
  engine::ui::Button& cancel = content::addButton(panel.sceneObject(), "CancelButton",
                                                  menus::MessageBox::defaultCancelText, {140.0f, -100.0f}, buttonSize);
  box.ApplyButton = apply;
  box.CancelButton = cancel;
  box.ApplyButtonText = label(apply);
  box.CancelButtonText = label(cancel);
  return root;
}

engine::SceneObject& buildSoundController(engine::Engine& engine, const std::string& name) {
  engine::SceneObject& root = engine.createTemplate(name);
  auto& controller = root.addComponent<menus::SoundControllerInUI>();
  // The audio source sits on a child of the root, so it belongs to the hierarchy that is cloned.
  controller.SourceRef = engine.createObject("SourceRef", &root.transform()).addComponent<engine::AudioSource>();
  return root;
}

}  // namespace

void registerMenuTemplates() {
  const kit::ResourcesSettings& resources = kit::KitSettings::resources();
  // Copied into a string that the builder captures by value, since the builder outlives this
  // function's locals.
  const std::string messageBox = resources.MessageBoxTemplate;
  // The return type is spelled out because a lambda would otherwise deduce a plain SceneObject and
  // return by value instead of by reference.
  kit::TemplateLibrary::add(messageBox, [messageBox](engine::Engine& engine) -> engine::SceneObject& {
    return buildMessageBox(engine, messageBox);
  });
  const std::string sound = resources.SoundControllerInUITemplate;
  kit::TemplateLibrary::add(sound, [sound](engine::Engine& engine) -> engine::SceneObject& {
    return buildSoundController(engine, sound);
  });
  // The name is a namespace-scope constant, so this builder captures nothing.
  kit::TemplateLibrary::add(settingsPanelTemplate, [](engine::Engine& engine) -> engine::SceneObject& {
    return content::buildSettingsPanel(engine, settingsPanelTemplate);
  });
}

}  // namespace menucontent
