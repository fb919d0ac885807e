/*
 * Drives a real engine by hand for the menu tests: SetUp builds one per test, run and pressKey
 * advance it, and makeWindow puts windows into it. No time passes between these calls, so whatever
 * depends on a frame shows only after the next step.
 */
#include "MenuFixture.h"

#include "content/menus/MenuTemplates.h"
#include "menus/WindowWithShowHideAnimators.h"
#include "platform/engine/Input.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AnimatorController.h"

namespace menutest {

void MenuFixture::SetUp() {
  engine::EngineOptions options;
  options.seed = 11;
  engine_ = std::make_unique<engine::Engine>(options);
  menucontent::registerMenuTemplates();
}

void MenuFixture::run(float seconds) {
  // The added half rounds to the nearest frame, since a plain cast could drop one: 0.25 s gives 15
  // steps. Less than half a frame gives none.
  const int frames = static_cast<int>(seconds / frame + 0.5f);
  for (int i = 0; i < frames; ++i) engine_->step(frame);
}

void MenuFixture::pressKey(const char* key) {
  // The key is down for one step and up for another, so a press costs two frames.
  engine_->input().setKey(key, true);
  engine_->step(frame);
  engine_->input().setKey(key, false);
  engine_->step(frame);
}

menus::WindowWithShowHideAnimators& MenuFixture::makeWindow(const std::string& name) {
  static const auto controller = [] {
    auto made = std::make_shared<engine::AnimatorController>("Window");
    made->addTrigger("Show").addTrigger("Hide");
    made->addState("Hidden");
    made->addState("Shown");
    made->addTransition("", "Shown").when(engine::ConditionMode::If, "Show");
    made->addTransition("", "Hidden").when(engine::ConditionMode::If, "Hide");
    return made;
  }();
  engine::SceneObject& object = engine_->createObject(name);
  // Switched off before the components arrive, so callers can set clips and actions before Open
  // activates the object.
  object.setActive(false);
  auto& animator = object.addComponent<engine::Animator>();
  animator.setController(controller);
  // Unscaled time keeps the states changing while the time scale is zero.
  animator.setUpdateMode(engine::Animator::UpdateMode::UnscaledTime);
  return object.addComponent<menus::WindowWithShowHideAnimators>();
}

engine::Animator& MenuFixture::animatorOf(menus::WindowWithShowHideAnimators& window) {
  return *window.getComponent<engine::Animator>();
}

engine::AudioClipPtr MenuFixture::clip(const std::string& name, float seconds) {
  return std::make_shared<engine::AudioClip>(name, seconds);
}

}  // namespace menutest
