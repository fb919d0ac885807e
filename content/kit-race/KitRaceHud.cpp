/*
 * Creates the objects and components that the race's behaviours drive, and wires the references
 * between them; sizes and places are not set here. Names and the order of creation both matter,
 * because the behaviours reach some objects by name and others by child index. Much of it starts
 * hidden, to be shown as the race moves on. The intro is separate: a camera path sampled from the
 * track, handed to the RaceIntro component.
 */
#include "content/kit-race/KitRaceHud.h"

#include <memory>

#include "content/kit-race/KitRaceWaysOut.h"

#include "platform/engine/Engine.h"
#include "platform/engine/camerapath/CameraPath.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AnimatorController.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/RacePanel.h"
#include "platform/kit/TrackPath.h"
#include "race/CountdownController.h"
#include "race/CountdownRotation.h"
#include "race/RaceIntro.h"
#include "race/SwitchCamera.h"
#include "race/SwitchController.h"
#include "race/userControl.h"

namespace kitrace {
namespace {

engine::SceneObject& child(engine::Engine& engine, engine::SceneObject& parent, const std::string& name, bool shown = true) {
  engine::SceneObject& object = engine.createObject(name, &parent.transform());
  object.setActive(shown);
  return object;
}

engine::ui::Text& label(engine::Engine& engine, engine::SceneObject& parent, const std::string& name, std::string text) {
  auto& widget = child(engine, parent, name).addComponent<engine::ui::Text>();
  widget.setText(std::move(text));
  return widget;
}

// The intro panel fades out once its flag is set.
engine::AnimatorControllerPtr introPanelAnimation() {
  // One controller serves every intro panel. There is no transition back from "Hidden", so
  // clearing the flag does not bring the panel back.
  static const engine::AnimatorControllerPtr controller = [] {
    auto fade = std::make_shared<engine::AnimatorController>("IntroPanel");
    fade->addBool("HiddenEffect");
    fade->addState("Shown");
    fade->addState("Hidden").length = 1.0f;
    fade->addTransition("Shown", "Hidden").when(engine::ConditionMode::If, "HiddenEffect");
    return fade;
  }();
  return controller;
}

void buildControls(engine::Engine& engine, engine::SceneObject& panel) {
  engine::SceneObject& switchButton = child(engine, panel, "SwitchController");
  switchButton.addComponent<engine::ui::Button>();
  auto& icon = switchButton.addComponent<engine::ui::Image>();
  switchButton.addComponent<engine::AudioSource>();
  auto& modes = switchButton.addComponent<race::SwitchController>();
  modes.displayControllerIcon = icon;
  // The four control sets start hidden, and the mode switch holds a reference to each so that it
  // can choose between them.
  modes.steering = child(engine, panel, "SteeringControls", false);
  modes.manual = child(engine, panel, "ManualControls", false);
  modes.tilt = child(engine, panel, "TiltControls", false);
  modes.AI = child(engine, panel, "AIControls", false);
  modes.steeringSprite = engine::ui::Sprite::named("control_steering");
  modes.manualSprite = engine::ui::Sprite::named("control_manual");
  modes.tiltSprite = engine::ui::Sprite::named("control_tilt");
  modes.AIsprite = engine::ui::Sprite::named("control_ai");
  // This reads the references assigned above, so it has to stay after them.
  for (engine::SceneObject* buttons : {modes.manual.get(), modes.AI.get()}) buttons->addComponent<race::userControl>();
  child(engine, panel, "LookBack").addComponent<race::SwitchCamera>();
}

}  // namespace

void buildRaceHud(engine::Engine& engine, const std::string& trackName) {
  engine::SceneObject& canvas = engine.createObject("Canvas");
  canvas.addComponent<engine::ui::Canvas>();
  // The canvas's children are numbered in the order they are created: IntroPanel 0, PausePanel 1,
  // FinishPanel 2, TrackBanner 3, RacePanel 4. A new panel has to go after these, or the indices
  // the behaviours use would shift.
  engine::SceneObject& intro = child(engine, canvas, "IntroPanel");
  intro.addComponent<engine::Animator>().setController(introPanelAnimation());
  label(engine, intro, "TrackName", trackName);
  buildPauseMenu(child(engine, canvas, "PausePanel"));
  child(engine, canvas, "FinishPanel", false);
  label(engine, child(engine, canvas, "TrackBanner", false), "Text", trackName);
  engine::SceneObject& hud = child(engine, canvas, "RacePanel", false);
  auto& panel = hud.addComponent<kit::RacePanel>();
  panel.positionText = label(engine, hud, "Position", "");
  panel.lapText = label(engine, hud, "Lap", "");
  panel.speedText = label(engine, hud, "Speed", "");
  buildControls(engine, hud);

  engine::SceneObject& overlay = engine.createObject("OverlayCanvas");
  // Order 10 draws the countdown above the regime scene's canvas (5) and below the end-of-game
  // timer (20).
  overlay.addComponent<engine::ui::Canvas>().setSortingOrder(10);
  overlay.addComponent<engine::AudioSource>();
  // The countdown has to remain the overlay's first child, as it is found at index 0.
  engine::SceneObject& holder = child(engine, overlay, "Countdown", false);
  holder.addComponent<engine::AudioSource>();
  auto& countdown = holder.addComponent<race::CountdownController>();
  countdown.countdownDisplay = label(engine, holder, "Number", "");
  countdown.miniMap3DObject = child(engine, holder, "MiniMap", false);
  countdown.miniMap3DObject->addComponent<race::CountdownRotation>();
  for (const char* number : {"Two", "Three", "Four", "One"}) countdown.countdown.emplace_back(child(engine, holder, number, false));

  // The countdown component made above also runs the start lights, so its lamp references are
  // filled in here, though the lamps belong to another root object.
  engine::SceneObject& lights = engine.createObject("misc1 startlights1");
  child(engine, lights, "Gantry");
  // The gantry comes first so that the lamps are child 1. Each lamp is hidden in its own right as
  // well as through this parent, so both must be active for one to show.
  engine::SceneObject& lamps = child(engine, lights, "Lamps", false);
  countdown.redLight = child(engine, lamps, "Red", false);
  countdown.orangeLight = child(engine, lamps, "Orange", false);
  countdown.GreenLight = child(engine, lamps, "Green", false);

  engine::SceneObject& marshals = engine.createObject("Bat_Traffic");
  // The animator starts disabled, so the marshals stay still until something enables it.
  marshals.addComponent<engine::Animator>().setEnabled(false);
  child(engine, marshals, "Marshals", false);
}

void buildRaceIntro(engine::Engine& engine, const kit::TrackPath& path) {
  engine::SceneObject& camera = engine.createObject("Camera");
  camera.addComponent<engine::Camera>();
  auto& flyBy = camera.addComponent<engine::CameraPath>();
  flyBy.playTime = introSeconds;
  // Round the circuit high up, looking down at the road a little ahead.
  constexpr int wayPoints = 6;
  // The inclusive bound gives seven points for six equal stretches: on a track 1200 long they fall
  // at 0, 200 and so on to 1200, so the flight covers the full length.
  for (int i = 0; i <= wayPoints; ++i) {
    const float along = path.length() * static_cast<float>(i) / static_cast<float>(wayPoints);
    const glm::vec3 ground = path.pointAt(along);
    // Each point pairs a camera position, 25 to the left of the road and 30 above it, with a
    // target on the road 30 further along.
    flyBy.wayPoints.push_back({ground + path.rightAt(along) * -25.0f + glm::vec3(0.0f, 30.0f, 0.0f),
                               path.pointAt(along + 30.0f)});
  }
  // The intro refers to the camera's path component, so the camera has to be built first.
  engine.createObject("RaceIntro").addComponent<race::RaceIntro>().flyBy = flyBy;
}

}  // namespace kitrace
