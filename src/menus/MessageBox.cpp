/*
 * Clones a message box from a template, fills in its texts and actions, and remembers it as the
 * active box. The button listeners are attached in awake and lead to Finish, which runs the chosen
 * action and then destroys the box's scene object.
 */
#include "menus/MessageBox.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/TemplateLibrary.h"

namespace menus {
namespace {

void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* present = text.get()) present->setText(value);
}

}  // namespace

MessageBox* MessageBox::Show(const std::string& message) {
  // The empty apply action makes Init hide the apply button, so its default text is set but not
  // seen.
  return Show(message, {}, {}, defaultApplyText, defaultCancelText);
}

MessageBox* MessageBox::Show(const std::string& message, std::function<void()> applyAction,
                             std::function<void()> cancelAction, const std::string& applyButtonText,
                             const std::string& cancelButtonText) {
  engine::Engine* engine = engine::Engine::current();
  const std::string& templateName = kit::KitSettings::resources().MessageBoxTemplate;
  const engine::SceneObject* original = kit::TemplateLibrary::find(templateName);
  if (engine == nullptr || original == nullptr) return nullptr;
  MessageBox* box = engine->instantiate(*original).getComponent<MessageBox>();
  if (box == nullptr) {
    engine->log().error("The message box template " + templateName + " carries no MessageBox");
    return nullptr;
  }
  // Showing another box only moves this reference on; the earlier box stays until one of its own
  // buttons is pressed.
  activeMessageBox_ = box;
  box->Init(message, std::move(applyAction), std::move(cancelAction), applyButtonText, cancelButtonText);
  return box;
}

void MessageBox::awake() {
  // The listeners hold a reference instead of a raw this and resolve it on each click, so a click
  // that arrives after the box is gone does nothing.
  const engine::Ref<MessageBox> self(*this);
  if (engine::ui::Button* apply = ApplyButton.get()) {
    apply->onClick().addListener([self] {
      if (MessageBox* box = self.get()) box->OnApply();
    });
  }
  if (engine::ui::Button* cancel = CancelButton.get()) {
    cancel->onClick().addListener([self] {
      if (MessageBox* box = self.get()) box->OnCancel();
    });
  }
}

void MessageBox::Init(const std::string& message, std::function<void()> applyAction,
                      std::function<void()> cancelAction, const std::string& applyButtonText,
                      const std::string& cancelButtonText) {
  setText(MessageText, message);
  setText(ApplyButtonText, applyButtonText);
  setText(CancelButtonText, cancelButtonText);
  ApplyAction = std::move(applyAction);
  CancelAction = std::move(cancelAction);
  // Set both ways, so the button's state in the template does not matter.
  if (engine::ui::Button* apply = ApplyButton.get()) apply->sceneObject().setActive(static_cast<bool>(ApplyAction));
  if (engine::ui::Button* cancel = CancelButton.get()) cancel->select();
}

void MessageBox::OnApply() { Finish(ApplyAction); }

void MessageBox::OnCancel() { Finish(CancelAction); }

void MessageBox::Finish(const std::function<void()>& action) {
  // A copy: the action may show the next box or change this one's actions.
  const std::function<void()> run = action;
  if (run) run();
  // Destroyed after the action has run, so a box the action shows is already the active one by
  // now. Only this box's object is removed, and the new one stays.
  engine().destroy(sceneObject());
}

}  // namespace menus
