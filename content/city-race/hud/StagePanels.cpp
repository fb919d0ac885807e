#include <memory>

#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AnimatorController.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "race/results/PlayerContinuse.h"

namespace cityrace::hud {
namespace {

constexpr float introSlideSeconds = 1.0f;
constexpr float introSlideHeight = 260.0f;  // far enough to leave the screen from the top edge

// On "HiddenEffect" the intro panel slides up off the screen.
engine::AnimatorControllerPtr introPanelAnimation() {
  static const engine::AnimatorControllerPtr controller = [] {
    auto slide = std::make_shared<engine::AnimatorController>("IntroPanel");
    slide->addBool("HiddenEffect");
    slide->addState("Shown");
    auto& hidden = slide->addState("Hidden");
    hidden.length = introSlideSeconds;
    hidden.motion = [](engine::Animator& animator, float t) {
      if (auto* rect = animator.getComponent<engine::ui::RectTransform>()) rect->setAnchoredPosition({0.0f, introSlideHeight * t});
    };
    slide->addTransition("Shown", "Hidden").when(engine::ConditionMode::If, "HiddenEffect");
    return slide;
  }();
  return controller;
}

// A pane at the top of the screen or in its middle with a big line over a small one.
engine::SceneObject& addBanner(engine::SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 offset,
                               const std::string& title, const std::string& subtitle) {
  engine::SceneObject& banner = addPane(parent, std::move(name), anchor, offset, {760.0f, 150.0f});
  addLabel(banner, "Title", title, {0.0f, 22.0f}, {740.0f, 80.0f}, 60);
  addLabel(banner, "Subtitle", subtitle, {0.0f, -42.0f}, {740.0f, 44.0f}, 30, colours::caption);
  return banner;
}

// Under the finished banner: go on to the results now rather than after the wait, or straight back
// to the main menu (the coin total is kept and posted by the next results screen). The lap line's
// wait ends with the race scene, so neither way is followed by a second load.
void addContinuePopup(engine::SceneObject& finished) {
  engine::SceneObject& popup = addPane(finished, "PanelContinuse", {0.5f, 0.0f}, {0.0f, 40.0f}, {700.0f, 100.0f});
  auto& keep = finished.addComponent<race::PlayerContinuse>();
  keep.PanelContinuse = popup;
  const glm::vec2 size{320.0f, 70.0f};
  const engine::Ref<engine::ui::Button> next =
      addHudButton(popup, "Next", "RESULTS", {0.5f, 0.5f}, {-170.0f, 0.0f}, size, colours::go);
  const engine::Ref<engine::ui::Button> save =
      addHudButton(popup, "Save", "MAIN MENU", {0.5f, 0.5f}, {170.0f, 0.0f}, size, colours::tool);
  engine::ui::bindClick(next, keep, &race::PlayerContinuse::OnKeepNext);
  engine::ui::bindClick(save, keep, &race::PlayerContinuse::OnKeepSave);
}

}  // namespace

void addStagePanels(engine::SceneObject& canvas, const RaceHudSetup& setup) {
  engine::SceneObject& intro = addLayer(canvas, "IntroPanel");
  addBanner(intro, "Banner", {0.5f, 1.0f}, {0.0f, -60.0f}, setup.trackName, setup.cityName);
  intro.addComponent<engine::Animator>().setController(introPanelAnimation());

  engine::SceneObject& label = addPane(canvas, "TrackLabel", {0.5f, 1.0f}, {0.0f, -12.0f}, {360.0f, 44.0f});
  addLabel(label, "Text", setup.trackName, {0.0f, 0.0f}, {350.0f, 40.0f}, 24, colours::caption);

  engine::SceneObject& finished = addLayer(canvas, "RaceFinished", false);
  addBanner(finished, "Banner", {0.5f, 1.0f}, {0.0f, -60.0f}, "RACE FINISHED", "The results follow in a moment");
  addContinuePopup(finished);

  engine::SceneObject& ready = addLayer(canvas, "GetReady", false);
  addBanner(ready, "Banner", {0.5f, 0.5f}, {0.0f, 120.0f}, "GET READY", setup.trackName);
}

}  // namespace cityrace::hud
