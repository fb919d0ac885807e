/*
 * Puts the countdown on a canvas of its own at sorting order 10: a hidden layer under it carries
 * the controller, its coloured squares and its number text. The canvas and the controller are
 * stored in the race HUD's handles, and the controller is also returned so that the caller can go
 * on filling it.
 */
#include <memory>

#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "race/CountdownController.h"

namespace cityrace::hud {
namespace {

constexpr int overlaySortingOrder = 10;  // over the HUD
constexpr float beepSeconds = 0.25f;
constexpr float startSoundSeconds = 0.6f;
const glm::vec2 pictureSize{260.0f, 260.0f};

void addSound(engine::SceneObject& object, const char* clip, float seconds) {
  object.addComponent<engine::AudioSource>().setClip(std::make_shared<engine::AudioClip>(clip, seconds));
}

}  // namespace

race::CountdownController& addCountdownOverlay(engine::Engine& engine, RaceHud& handles) {
  engine::SceneObject& overlay = engine.createObject("OverlayCanvas");
  overlay.addComponent<engine::ui::RectTransform>();
  overlay.addComponent<engine::ui::Canvas>().setSortingOrder(overlaySortingOrder);
  // The start sound sits on the canvas object and the beep on the countdown's layer, so hiding
  // that layer leaves the object with the start sound active.
  addSound(overlay, "start sound", startSoundSeconds);
  handles.overlayCanvas = overlay;

  engine::SceneObject& holder = addLayer(overlay, "Countdown", false);
  addSound(holder, "countdown beep", beepSeconds);
  auto& countdown = holder.addComponent<race::CountdownController>();
  countdown.countdownTime = 4;
  // A coloured square behind the number pulses with each step: the list goes with 2, 3, 4 and 1.
  const struct {
    const char* name;
    engine::Color colour;
  } pictures[] = {{"Two", {1.0f, 0.8f, 0.1f, 0.55f}},
                  {"Three", {1.0f, 0.5f, 0.0f, 0.55f}},
                  {"Four", {0.9f, 0.15f, 0.1f, 0.55f}},
                  {"One", {0.15f, 0.8f, 0.25f, 0.55f}}};
  // Entries are appended in table order, so index 0 is "Two" and index 3 is "One"; reordering the
  // table changes which square the controller finds at each index.
  for (const auto& picture : pictures) {
    engine::ui::Image& square = content::addImage(holder, picture.name, {0.0f, 60.0f}, pictureSize);
    square.setColor(picture.colour);
    square.setRaycastTarget(false);
    // Each square starts hidden on its own, so showing the layer alone does not bring up all four
    // at once.
    square.sceneObject().setActive(false);
    countdown.countdown.emplace_back(square.sceneObject());
  }
  // Shares its centre with the squares and is made after them, which keeps it the later sibling.
  countdown.countdownDisplay = addLabel(holder, "Number", "", {0.0f, 60.0f}, {420.0f, 220.0f}, 150, colours::accent);
  handles.countdown = countdown;
  return countdown;
}

}  // namespace cityrace::hud
