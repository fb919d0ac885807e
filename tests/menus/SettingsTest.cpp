/*
 * Drives the settings screen, the display sliders, the version label and the scene music through a
 * running engine. Slider moves end in static integers on DisplayManager, and the two display
 * behaviours read them when their scene starts, so the values cross scene changes without an
 * object to carry them. Statics also outlive a test's engine, which is why the fixture zeroes them
 * before and after each test. Objects are wired by hand first, then frames are stepped to let the
 * behaviours act.
 */
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menus/DisplayController.h"
#include "menus/DisplayManager.h"
#include "menus/SettingController.h"
#include "menus/SoundController.h"
#include "menus/VersionText.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/PostProcessVolume.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace {

using menus::DisplayManager;

class SettingsTest : public menutest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    DisplayManager::Slidervalue = DisplayManager::TintSlidervalue = DisplayManager::ContSlidervalue = 0;
  }
  void TearDown() override {
    DisplayManager::Slidervalue = DisplayManager::TintSlidervalue = DisplayManager::ContSlidervalue = 0;
  }

  // The range takes in the values the tests move to, from -20.2 up to 100. The slider belongs to
  // an object of engine_, so the reference must not outlive that engine.
  engine::ui::Slider& slider(const char* name) {
    auto& made = engine_->createObject(name).addComponent<engine::ui::Slider>();
    made.setMinValue(-100.0f);
    made.setMaxValue(100.0f);
    return made;
  }
};

TEST_F(SettingsTest, TabsShowOnePanelAndTheCloseButtonsHideTheirPanels) {
  engine::SceneObject& screen = engine_->createObject("Settings");
  auto& settings = screen.addComponent<menus::SettingController>();
  engine::SceneObject& audio = engine_->createObject("Audio", &screen.transform());
  engine::SceneObject& display = engine_->createObject("Display", &screen.transform());
  engine::SceneObject& controls = engine_->createObject("Controls", &screen.transform());
  settings.audio = audio;
  settings.display = display;
  settings.controls = controls;
  // One string for all three panels, "-D-" for display alone, catches a panel left open as well as
  // one that failed to open. The leading std::string makes + join text, as two char pointers can't
  // be added.
  const auto seen = [&] {
    return std::string(audio.activeSelf() ? "A" : "-") + (display.activeSelf() ? "D" : "-") +
           (controls.activeSelf() ? "C" : "-");
  };
  settings.OnAudio();
  EXPECT_EQ(seen(), "A--");
  settings.OnDisplay();
  EXPECT_EQ(seen(), "-D-");
  settings.OnControls();
  EXPECT_EQ(seen(), "--C");

  engine::SceneObject& popup = engine_->createObject("Popup", &screen.transform());
  auto& close = engine_->createObject("Close", &popup.transform()).addComponent<engine::ui::Button>();
  settings.OnClicked(close);
  EXPECT_FALSE(popup.activeSelf());

  settings.OnCross();  // no "Cross" yet: nothing happens
  EXPECT_EQ(seen(), "--C");
  // Cross appears only after a press that found none, so the lookup has to happen at press time.
  // Its parent, Controls, is the panel that closes.
  engine_->createObject("Cross", &controls.transform());
  settings.OnCross();
  EXPECT_EQ(seen(), "---");
}

TEST_F(SettingsTest, SliderValuesAreStoredTruncatedTowardZero) {
  auto& manager = engine_->createObject("Display tab").addComponent<DisplayManager>();
  engine::ui::Slider& temperature = slider("Temperature");
  engine::ui::Slider& tint = slider("Tint");
  engine::ui::Slider& contrast = slider("Contrast");
  manager.mainSlider = temperature;
  manager.tintSlider = tint;
  manager.ContSlider = contrast;
  engine_->step(frame);
  EXPECT_TRUE(engine_->log().capture().contains(engine::LogLevel::Info, "abc Display tab"));

  struct Case {
    float moved;
    int stored;
  };
  // The negative cases tell truncation from its neighbours: -3.7 gives -3, where both rounding and
  // flooring give -4, and -0.9 gives 0, where flooring gives -1. The 100 comes last because the
  // check on tint after the loop expects it to be still there.
  for (const Case c : {Case{12.9f, 12}, Case{-3.7f, -3}, Case{0.4f, 0}, Case{-0.9f, 0}, Case{100.0f, 100}}) {
    SCOPED_TRACE(c.moved);
    tint.setValue(c.moved);
    EXPECT_EQ(DisplayManager::TintSlidervalue, c.stored);
  }
  temperature.setValue(55.5f);
  contrast.setValue(-20.2f);
  EXPECT_EQ(DisplayManager::Slidervalue, 55);
  EXPECT_EQ(DisplayManager::ContSlidervalue, -20);
  EXPECT_EQ(DisplayManager::TintSlidervalue, 100) << "each slider writes only its own value";
  EXPECT_TRUE(engine_->log().capture().contains(engine::LogLevel::Info, "-20"));
}

// Both display behaviours apply the values to their own volume's copy of a shared profile, once,
// when their scene starts.
TEST_F(SettingsTest, TheNextScenesColourGradingShowsTheStoredValues) {
  const auto shared = std::make_shared<engine::PostProcessProfile>("Grading");
  // Capturing the pointer by value keeps the profile alive for as long as the builder exists.
  // DisplayController and DisplayControler are two separate classes, one letter apart, each with
  // its own static Pvolume.
  engine_->scenes().registerScene(0, "Track", [shared](engine::Scene& scene) {
    engine::SceneObject& camera = scene.createObject("Camera");
    camera.addComponent<engine::PostProcessVolume>().setSharedProfile(shared);
    camera.addComponent<menus::DisplayController>();
    engine::SceneObject& overlay = scene.createObject("Overlay camera");
    overlay.addComponent<engine::PostProcessVolume>().setSharedProfile(shared);
    overlay.addComponent<menus::DisplayControler>();
  });
  // Stored before the load, since a scene takes the values only as it starts. Three different
  // numbers make swapped fields show up.
  DisplayManager::Slidervalue = 10;
  DisplayManager::TintSlidervalue = -5;
  DisplayManager::ContSlidervalue = 20;
  engine_->scenes().loadScene(0);
  engine_->step(frame);
  engine_->step(frame);
  for (const auto& profile : {menus::DisplayController::Pvolume, menus::DisplayControler::Pvolume}) {
    ASSERT_NE(profile, nullptr);
    EXPECT_NE(profile, shared) << "the volume's own copy";
    EXPECT_FLOAT_EQ(profile->colorGrading.temperature, 10.0f);
    EXPECT_FLOAT_EQ(profile->colorGrading.tint, -5.0f);
    EXPECT_FLOAT_EQ(profile->colorGrading.contrast, 20.0f);
  }
  EXPECT_NE(menus::DisplayController::Pvolume, menus::DisplayControler::Pvolume);
  EXPECT_FLOAT_EQ(shared->colorGrading.temperature, 0.0f);

  DisplayManager::Slidervalue = 40;
  engine_->step(frame);
  EXPECT_FLOAT_EQ(menus::DisplayController::Pvolume->colorGrading.temperature, 10.0f)
      << "a change waits for the next scene";
}

TEST_F(SettingsTest, TheVersionLabelNamesTheDemoAndTheApplicationsVersion) {
  engine::EngineOptions options;
  options.version = "1.2";
  // The version is an engine option, so a new engine is needed. Resetting first destroys the old
  // one before the new one is built; assignment alone would have both alive for a moment. Objects
  // made from the old engine are gone after this.
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>(options);
  auto& label = engine_->createObject("Version").addComponent<menus::VersionText>();
  label.m_VersionText = engine_->createObject("Text").addComponent<engine::ui::Text>();
  engine_->step(frame);
  EXPECT_EQ(label.m_VersionText->text(), "Demo version: 1.2");
}

// Scenes that each carry a music holder: the same music goes on without a second copy, other
// music takes the earlier holder's place.
TEST_F(SettingsTest, OneMusicHolderSurvivesSceneChanges) {
  const engine::AudioClipPtr menuMusic = clip("menu music", 120.0f);
  const engine::AudioClipPtr raceMusic = clip("race music", 120.0f);
  // Makes a scene builder for the given music. The inner lambda copies the clip pointer because it
  // runs at load time, long after this call's parameter has ended.
  const auto scene = [](engine::AudioClipPtr music) {
    return [music](engine::Scene& built) {
      engine::SceneObject& holder = built.createObject("Music");
      auto& source = holder.addComponent<engine::AudioSource>();
      source.setClip(music);
      source.setPlayOnAwake(true);
      holder.addComponent<menus::SoundController>();
    };
  };
  engine_->scenes().registerScene(0, "Menu", scene(menuMusic));
  engine_->scenes().registerScene(1, "Garage", scene(menuMusic));
  engine_->scenes().registerScene(2, "Race", scene(raceMusic));
  // Lists the clip name of each live holder, so a single comparison checks both how many there are
  // and what they play.
  const auto holders = [&] {
    std::vector<std::string> clips;
    for (const menus::SoundController* holder : engine_->findObjectsOfType<menus::SoundController>()) {
      clips.push_back(holder->source->clip()->name());
    }
    return clips;
  };
  // Menu and Garage each build a holder with the same clip; two entries afterwards would mean that
  // the second copy had stayed.
  for (int index : {0, 1}) {
    engine_->scenes().loadScene(index);
    run(0.1f);
  }
  EXPECT_EQ(holders(), (std::vector<std::string>{"menu music"}));
  EXPECT_TRUE(engine_->findObjectsOfType<menus::SoundController>().front()->source->isPlaying());
  engine_->scenes().loadScene(2);
  run(0.1f);
  EXPECT_EQ(holders(), (std::vector<std::string>{"race music"}));
}

}  // namespace
