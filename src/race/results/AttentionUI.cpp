#include "race/results/AttentionUI.h"

#include <vector>

#include "menus/SoundControllerInUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/kit/LoadingScreen.h"

namespace race {
namespace {

// A touch on a button or an open window is that widget's: a screen that also carries buttons
// would otherwise move on at the first tap on any of them. Only a touch that begins on the bare
// screen (or on the attention screen's own graphics) counts; one held on from a button that closed
// a window does not.
bool touchesTheBareScreen(const engine::SceneObject& screen, const engine::Input& input) {
  const engine::ui::EventSystem* pointers = engine::ui::EventSystem::current(screen.engine());
  for (const engine::Touch& touch : input.touches()) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    if (pointers == nullptr) return true;
    const std::vector<engine::SceneObject*> hits = pointers->raycastAll(touch.position);
    if (hits.empty() || hits.front()->transform().isChildOf(screen.transform())) return true;
  }
  return false;
}

}  // namespace

void AttentionUI::awake() {
  const bool mobile = engine().application().isMobilePlatform();
  if (PCTextObject) PCTextObject->setActive(!mobile);
  if (MobileTextObject) MobileTextObject->setActive(mobile);
}

void AttentionUI::update() {
  const engine::Input& input = engine().input();
  if (!input.anyKey() && !touchesTheBareScreen(sceneObject(), input)) return;
  // Removed at once, so a key still held next frame cannot start a second load.
  engine().destroy(*this);
  menus::SoundControllerInUI::PlayAudioClip(ClickClip);
  kit::LoadingScreen::instance().loadScene(NextSceneName);
}

}  // namespace race
