/*
 * Loads the race scene through the HudScene fixture and checks the HUD built in it from two sides.
 * The first test finds objects by path and checks their components, their starting visibility and
 * that the handles in hud_ point at the same objects. The second casts a ray at the centre of
 * every shown button, in each control mode and under the pause pop-up, and expects the button
 * itself to be hit. Paths use child positions such as "#4", so reordering the children of a canvas
 * breaks lookups even when no name changes.
 */
#include <functional>
#include <string>
#include <vector>

#include "HudScene.h"
#include "menus/Window.h"
#include "menus/WindowsController.h"
#include "platform/engine/camerapath/CameraPath.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/RaceCamera.h"
#include "platform/kit/RatingScreen.h"
#include "race/CountdownController.h"
#include "race/RaceIntro.h"
#include "race/SwitchCamera.h"
#include "race/SwitchController.h"
#include "race/hud/CarStateUI.h"
#include "race/hud/InGameMenu.h"
#include "race/hud/MiniMap.h"
#include "race/hud/ResumeController.h"
#include "race/hud/SpeedoMeterManager.h"
#include "race/hud/Speedometer.h"
#include "race/laps/Timer.h"
#include "race/userControl.h"

namespace {

using engine::SceneObject;

class HudLayoutTest : public hudtest::HudScene {
 protected:
  // The base SetUp has to come first: it loads the settings and resets the shared flags that the
  // scene is then built with. open() fills hud_, which both tests read.
  void SetUp() override {
    HudScene::SetUp();
    open();
  }

  // Every button under `root` that a player can see.
  static std::vector<const engine::ui::Button*> shownButtons(const SceneObject& root) {
    // The call leaves out the true that the lookups of hidden panels pass below, so leaving out
    // inactive buttons rests on that default.
    std::vector<const engine::ui::Button*> shown;
    for (const engine::ui::Button* button : root.getComponentsInChildren<engine::ui::Button>()) shown.push_back(button);
    return shown;
  }

  // The button a finger on its centre reaches, or the name of what it reaches instead.
  std::string reached(const engine::ui::Button& button) const {
    const glm::vec2 centre = button.getComponent<engine::ui::RectTransform>()->worldRect().center();
    // The first hit is taken as the topmost object, the one that would get the finger.
    const std::vector<SceneObject*> hits = engine::ui::EventSystem::current(*engine_)->raycastAll(centre);
    if (hits.empty()) return "nothing";
    // The hit may be a label or an icon inside the button, so the walk goes up through the
    // parents. A hit on an icon whose parent is the button still counts as "itself"; a hit on a
    // sibling drawn over it does not.
    for (const engine::Transform* t = &hits.front()->transform(); t != nullptr; t = t->parent()) {
      if (&t->sceneObject() == &button.sceneObject()) return "itself";
    }
    // Naming the object in the way makes a failure explain itself, and lets a test expect a
    // particular cover.
    return hits.front()->name();
  }

  void expectEveryShownButtonReachable(const SceneObject& root, const std::string& situation) {
    const auto buttons = shownButtons(root);
    // Without a minimum, a root with no shown buttons would pass the loop below without checking
    // anything.
    EXPECT_GE(buttons.size(), 3u) << situation;
    for (const engine::ui::Button* button : buttons) {
      EXPECT_EQ(reached(*button), "itself") << situation << ": " << button->name();
    }
  }
};

// One row of the table below: where the object is, what it should be, as the failure message, and
// the test it has to pass.
struct Lookup {
  std::string path;
  std::string what;
  // A std::function, so that a row can hold a lambda or a plain function such as hidden or
  // has<race::Timer>.
  std::function<bool(const SceneObject&)> holds;
};

template <class T>
bool has(const SceneObject& object) {
  return object.getComponent<T>() != nullptr;
}
// Looks at the object's own switch, while shown also needs every parent to be active. The two are
// not opposites: an object switched on under the hidden HUD is neither hidden nor shown. This lets
// the power reel be checked for its own switch although the HUD above it is off as well.
bool hidden(const SceneObject& object) { return !object.activeSelf(); }
bool shown(const SceneObject& object) { return object.activeInHierarchy(); }

TEST_F(HudLayoutTest, NamesIndicesTagsAndComponentsThePlacedBehavioursLookUp) {
  const std::vector<Lookup> lookups{
      {"Canvas", "a root canvas with the pop-up's handlers",
       [](const SceneObject& o) { return has<engine::ui::Canvas>(o) && has<race::ResumeController>(o) && !o.transform().parent(); }},
      {"Canvas/#0", "the intro panel's animator with HiddenEffect",
       [](const SceneObject& o) { return shown(o) && o.getComponent<engine::Animator>()->hasParameter("HiddenEffect"); }},
      {"Canvas/#1", "the track label, shown", shown},
      {"Canvas/#2", "the race-finished panel, hidden", hidden},
      {"Canvas/#3", "the get-ready banner, hidden", hidden},
      {"Canvas/#4", "the heads-up display, hidden", hidden},
      {"Canvas/#4/RaceInfo/LapCountText", "the lap count", has<engine::ui::Text>},
      {"Canvas/#4/RaceInfo/RaceTime", "the race timer", has<race::Timer>},
      {"Canvas/#4/Gauges/Tachometer", "the car state", has<race::CarStateUI>},
      {"Canvas/#4/Gauges/SpeedDial", "the speedometer", has<race::Speedometer>},
      {"Canvas/#4/Gauges/SpeedArc", "the dial needle", has<race::SpeedoMeterManager>},
      {"Canvas/#4/Controls", "the driving buttons' handlers", has<race::userControl>},
      {"Canvas/#4/Controls/ControlSwitch", "the mode switch", has<race::SwitchController>},
      {"Canvas/#4/Controls/LookBack", "the look-back button", has<race::SwitchCamera>},
      {"Canvas/#4/PowerReel", "the power reel, hidden", hidden},
      {"Canvas/#4/MiniMap", "the minimap, hidden until the countdown starts",
       [](const SceneObject& o) { return hidden(o) && has<race::MiniMap>(o); }},
      {"Canvas/#4/PowerReel/#1", "the reel's in-use sign, hidden", hidden},
      {"OverlayCanvas", "a root canvas over the HUD with the start sound",
       [](const SceneObject& o) {
         // A sorting order above zero puts this canvas over the HUD.
         return has<engine::AudioSource>(o) && o.getComponent<engine::ui::Canvas>()->sortingOrder() > 0;
       }},
      {"OverlayCanvas/#0", "the countdown with its beep, hidden",
       [](const SceneObject& o) { return hidden(o) && has<race::CountdownController>(o) && has<engine::AudioSource>(o); }},
      {"DriftStatisticsCanvas/#0", "the live ranking", [](const SceneObject& o) {
         return shown(o) && o.getComponentInChildren<kit::RatingScreen>(true) != nullptr;
       }},
      {"DriftStatisticsCanvas/#1", "the end-of-race panel with its ranking, hidden", [](const SceneObject& o) {
         // The panel is inactive at the start, so the search has to be told to include inactive
         // objects.
         return hidden(o) && o.getComponentInChildren<kit::RatingScreen>(true) != nullptr;
       }},
      {"MainCamera_Back", "the main race camera with the audio listener", [](const SceneObject& o) {
         return o.tag() == "MainCamera" && has<engine::Camera>(o) && has<kit::RaceCamera>(o) && has<engine::AudioListener>(o);
       }},
      {"Camera", "the intro camera drawn over the race camera, flying the intro path", [](const SceneObject& o) {
         // Three way points, because HudScene::open hands the HUD an intro path of three points.
         return o.getComponent<engine::Camera>()->depth() > 0.0f && o.getComponent<engine::CameraPath>()->wayPoints.size() == 3;
       }},
      {"Bat_Traffic", "the marshal's animator, off", [](const SceneObject& o) { return !o.getComponent<engine::Animator>()->enabled(); }},
      {"Bat_Traffic/#0", "the marshal, hidden", hidden},
      {"misc1 startlights1/#1", "the start lamps, hidden", hidden},
      {"Controller", "the oil spills' parent, a root", [](const SceneObject& o) { return !o.transform().parent(); }},
      {"PauseMenuCanvas", "the window pause menu", has<race::InGameMenu>},
      {"Windows", "the window stack", has<menus::WindowsController>},
      {"EventSystem", "the pointer routing", has<engine::ui::EventSystem>},
  };
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.path);
    // A failed check lets the loop go on to the next row, but a path that finds nothing throws
    // from at() and ends the test.
    EXPECT_TRUE(lookup.holds(at(lookup.path))) << lookup.what;
  }

  // The handles are the objects the names find.
  EXPECT_EQ(hud_.hud.get(), &at("Canvas/#4"));
  EXPECT_EQ(hud_.CameraTarget.get(), &at("MainCamera_Back"));
  EXPECT_EQ(hud_.powerReel.get(), &at("Canvas/#4/PowerReel"));
  EXPECT_EQ(hud_.lapCount.get(), at("Canvas/#4/RaceInfo/LapCountText").getComponent<engine::ui::Text>());
  EXPECT_EQ(hud_.driftStatisticsCanvas.get(), &at("DriftStatisticsCanvas"));
  EXPECT_EQ(hud_.controller.get(), &at("Controller"));
  EXPECT_EQ(hud_.marshal.get(), &at("Bat_Traffic"));
  EXPECT_EQ(hud_.introCamera.get(), &at("Camera"));
  EXPECT_EQ(engine_->findObjectOfType<race::RaceIntro>()->flyBy.get(), at("Camera").getComponent<engine::CameraPath>());
  EXPECT_EQ(hud_.pausePopup->transform().parent(), &hud_.hud->transform());
  // Among siblings the last is drawn on top: with six children the pop-up has to be at index 5.
  // The pointer test below relies on this when it expects the pop-up to cover the pause button.
  EXPECT_EQ(hud_.pausePopup->transform().siblingIndex(), hud_.hud->transform().childCount() - 1) << "above the rest of the HUD";

  // Each power button is a symbol of one of the reel's reels (child 0 holds them), and every
  // field the spawner and the laps take is set.
  const SceneObject& reels = at("Canvas/#4/PowerReel/#0");
  for (const auto* button : {&hud_.MissileFire, &hud_.LightBolt, &hud_.LightBolt1, &hud_.LightBolt2, &hud_.Nos,
                             &hud_.oilSpillButton, &hud_.shield, &hud_.Gosht}) {
    // Fatal, because the next line reads through the handle.
    ASSERT_TRUE(*button);
    // Two steps up: the button's parent is a single reel, and that reel's parent is the object
    // holding all the reels.
    EXPECT_EQ((*button)->transform().parent()->parent(), &reels.transform()) << (*button)->name();
  }
  EXPECT_TRUE(hud_.BulletFire && hud_.missileNotificationText && hud_.Playbutton && hud_.playIcon && hud_.pauseIcon);
  // The lap banner has to exist and also start hidden; the handle is tested first, so activeSelf
  // is not asked of an empty one.
  EXPECT_TRUE(hud_.pauseButton && hud_.pausePopupClose && hud_.resumeButton && hud_.lapBanner && !hud_.lapBanner->activeSelf());
  EXPECT_TRUE(hud_.displayLap && hud_.lapTime && hud_.lap1Time && hud_.lap2Time && hud_.lap3Time && hud_.raceTimer);

  const auto& countdown = *hud_.countdown;
  EXPECT_EQ(countdown.miniMap3DObject.get(), &at("Canvas/#4/MiniMap"));
  // Fatal, because the entries at 2 and 3 are read next.
  ASSERT_EQ(countdown.countdown.size(), 4u);
  EXPECT_EQ(countdown.countdown[2]->name(), "Four");
  EXPECT_EQ(countdown.countdown[3]->name(), "One");
  for (const auto* lamp : {&countdown.redLight, &countdown.orangeLight, &countdown.GreenLight}) {
    // The lamps share the parent that the lookup table expects to be hidden, so none of them shows
    // before that parent is switched on.
    EXPECT_EQ((*lamp)->transform().parent(), &at("misc1 startlights1/#1").transform());
  }
  const auto& menu = *hud_.inGameMenu;
  EXPECT_TRUE(menu.BlockerImage && menu.SetNextCameraButton && menu.RestartCarButton && menu.PauseButton &&
              menu.ContinueButton && menu.RestartButton && menu.SettingsButton && menu.ExitButton && menu.InGameMainMenu &&
              menu.InGameSettings);
}

// A finger on any button the player sees reaches that button, not something drawn over it: in
// every control mode, and with the pause pop-up shown (which covers the HUD below it).
TEST_F(HudLayoutTest, EveryShownButtonTakesTheFingerOnItsCentre) {
  // The HUD starts hidden, and nothing below it counts as shown until it is switched on.
  hud_.hud->setActive(true);
  auto& modes = *at("Canvas/#4/Controls/ControlSwitch").getComponent<race::SwitchController>();
  // The mode's name goes into the failure messages, and the member pointer is the same handler the
  // mode switch offers for that mode.
  const std::vector<std::pair<std::string, void (race::SwitchController::*)()>> cases{
      {"self-driving", &race::SwitchController::OnAIControls},
      {"manual", &race::SwitchController::OnManualControls},
      {"tilt", &race::SwitchController::OnTiltControls}};
  for (const auto& [mode, apply] : cases) {
    (modes.*apply)();
    // Gives the mode change a frame to take effect before the buttons are collected and hit.
    frames(1);
    expectEveryShownButtonReachable(at("Canvas"), mode);
  }
  // Checked through its handle too, with tilt, the last mode of the loop, still on.
  EXPECT_EQ(reached(*hud_.BulletFire), "itself");

  // The pop-up is a child of the HUD, so it shows only because the HUD was switched on above.
  hud_.pausePopup->setActive(true);
  frames(1);
  // Here the button must not be reached: the first hit is the pop-up's own object, whose name
  // comes back.
  EXPECT_EQ(reached(*hud_.pauseButton), "PausePopup") << "the pop-up covers the HUD";
  expectEveryShownButtonReachable(*hud_.pausePopup, "pop-up");
}

}  // namespace
