/*
 * Builds the on-screen driving controls: one layer per mode, with hold buttons whose presses
 * become calls on a single race::userControl shared by the modes. Opposing buttons are linked as
 * partners so that FingerHold can restore the one still held. The mode layers start hidden and are
 * handed to the SwitchController on the mode button, whose click runs its handler. The mode and
 * look-back buttons sit beside those layers, not in them, so they stay when a mode is hidden.
 */
#include <functional>

#include "content/city-race/hud/ControlLayout.h"
#include "content/city-race/hud/FingerHold.h"
#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "race/SwitchCamera.h"
#include "race/SwitchController.h"
#include "race/scenery/HideObjectForBuildStandalone.h"
#include "race/userControl.h"

namespace cityrace::hud {
namespace {

using Handler = void (race::userControl::*)();

constexpr float clickSeconds = 0.03f;

// A button that runs one handler as a finger goes down on it and another when the last finger on
// it is let go; each finger is routed on its own, so several can be held at once.
FingerHold& addHoldButton(engine::SceneObject& panel, std::string name, std::string label, const controlLayout::Place& place,
                          engine::Color colour, race::userControl& control, Handler down, Handler up) {
  engine::ui::Button& button =
      addHudButton(panel, std::move(name), std::move(label), place.anchor, place.offset, place.size, colour);
  auto& hold = button.sceneObject().addComponent<FingerHold>();
  // The actions keep a Ref and ask it for the control on each call; when that gives null, the
  // press does nothing.
  const engine::Ref<race::userControl> target(control);
  hold.down = [target, down] {
    if (race::userControl* live = target.get()) std::invoke(down, *live);
  };
  hold.up = [target, up] {
    if (race::userControl* live = target.get()) std::invoke(up, *live);
  };
  return hold;
}

// The link has to go both ways, because a button that lets go looks only at its own partner. With
// fingers on LEFT and then RIGHT, lifting the first runs LeftButtonUP and then RightButtonDown
// again, so the right turn stands.
void partners(FingerHold& a, FingerHold& b) {
  a.partner = b;
  b.partner = a;
}

// Each call makes a separate pair with its own set of fingers, all writing to the same control.
// C++ leaves the order of the two arguments open, so either button may be created first; their
// places do not overlap, so the layout does not depend on it.
void addPedals(engine::SceneObject& panel, race::userControl& control) {
  partners(addHoldButton(panel, "Brake", "BRAKE", controlLayout::brake, colours::stop, control,
                         &race::userControl::BackwordDown, &race::userControl::BackwordUp),
           addHoldButton(panel, "Throttle", "GAS", controlLayout::throttle, colours::go, control,
                         &race::userControl::ForwordDown, &race::userControl::ForwordUp));
}

// A caption where the buttons of another mode stand.
engine::SceneObject& addHint(engine::SceneObject& panel, const char* text, const controlLayout::Place& place) {
  // Only the width follows the place, the height is fixed: the steering place, 296 wide, gets a
  // pane of 296 x 60 with a text of 286 x 56.
  engine::SceneObject& pane = addPane(panel, "Hint", place.anchor, place.offset, {place.size.x, 60.0f});
  addLabel(pane, "Text", text, {0.0f, 0.0f}, {place.size.x - 10.0f, 56.0f}, 26, colours::caption);
  return pane;
}

}  // namespace

void addDrivingControls(engine::SceneObject& display) {
  engine::SceneObject& controls = addLayer(display, "Controls");
  // The control sits on the outer layer, so it is not disabled along with a mode's layer.
  auto& control = controls.addComponent<race::userControl>();

  engine::SceneObject& manual = addLayer(controls, "ManualControls", false);
  partners(addHoldButton(manual, "Left", "LEFT", controlLayout::left, colours::steer, control,
                         &race::userControl::LeftButtonDown, &race::userControl::LeftButtonUP),
           addHoldButton(manual, "Right", "RIGHT", controlLayout::right, colours::steer, control,
                         &race::userControl::RightButtonDown, &race::userControl::RightButtonUp));
  addPedals(manual, control);

  engine::SceneObject& tilt = addLayer(controls, "TiltControls", false);
  // Only a phone has a tilt to steer with; a desktop's tilt mode keeps its pedals but shows no hint.
  addHint(tilt, "TILT TO STEER", controlLayout::steering).addComponent<race::HideObjectForBuildStandalone>();
  addPedals(tilt, control);

  engine::SceneObject& ai = addLayer(controls, "AIControls", false);
  // Both nudges release through the same OnAIUp; the partner link then repeats the down action of
  // the one still held.
  partners(addHoldButton(ai, "NudgeLeft", "< NUDGE", controlLayout::left, colours::steer, control,
                         &race::userControl::OnLeftAIDown, &race::userControl::OnAIUp),
           addHoldButton(ai, "NudgeRight", "NUDGE >", controlLayout::right, colours::steer, control,
                         &race::userControl::OnRightAIDown, &race::userControl::OnAIUp));
  addHint(ai, "SELF-DRIVING", controlLayout::pedals);

  // No mode shows the steering wheel's panel; it is kept for the kit's wheel.
  engine::SceneObject& steering = addLayer(controls, "SteeringControls", false);
  addHint(steering, "STEERING WHEEL", controlLayout::steering);
  addPedals(steering, control);

  // Comes after the buttons so that the touch zones are added over ones already in place. The
  // self-driving layer is not passed and gets no kit panel.
  addKitControlPanels(manual, tilt, steering);

  engine::ui::Button& switchButton =
      addHudButton(controls, "ControlSwitch", "MODE", {0.0f, 0.5f}, {16.0f, -20.0f}, {120.0f, 70.0f}, colours::tool);
  engine::SceneObject& switchObject = switchButton.sceneObject();
  switchObject.addComponent<engine::AudioSource>().setClip(std::make_shared<engine::AudioClip>("click", clickSeconds));
  auto& modes = switchObject.addComponent<race::SwitchController>();
  modes.steering = steering;
  modes.manual = manual;
  modes.tilt = tilt;
  modes.AI = ai;
  // The icon starts as the self-driving one, the same sprite as AIsprite below.
  modes.displayControllerIcon = addIcon(switchButton, "control_ai");
  modes.steeringSprite = engine::ui::Sprite::named("control_steering");
  modes.manualSprite = engine::ui::Sprite::named("control_manual");
  modes.tiltSprite = engine::ui::Sprite::named("control_tilt");
  modes.AIsprite = engine::ui::Sprite::named("control_ai");
  engine::ui::bindClick(engine::Ref<engine::ui::Button>(switchButton), modes, &race::SwitchController::OnSwitchController);

  // Hangs below the mode button: that one spans 15 to -55 from the middle of the left edge, this
  // one -70 to -140, leaving a gap of 15.
  engine::ui::Button& lookBack =
      addHudButton(controls, "LookBack", "LOOK BACK", {0.0f, 0.5f}, {16.0f, -105.0f}, {120.0f, 70.0f}, colours::tool);
  addIcon(lookBack, "icon_lookback");
  lookBack.sceneObject().addComponent<race::SwitchCamera>();
}

}  // namespace cityrace::hud
