/*
 * Runs the game's settings scene through the pointer and keys: tabs, tint, control modes, volumes,
 * key bindings, click sounds, music across scene loads, and the ways back out. The helpers find a
 * widget by path, click at a fraction of its width and step single frames, because many results
 * appear only on the next frame. Much of what the panel changes is static or stored in
 * preferences, so the tests compare what the widget shows, the live value and, for bindings, the
 * value loaded back from the store. TearDown puts the static values back, since they outlive the
 * engine of one test.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "content/menus/GameSound.h"
#include "content/menus/MenuTemplates.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/SceneRegistration.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "menus/BindingsPanel.h"
#include "menus/DisplayManager.h"
#include "menus/SoundController.h"
#include "menus/SoundControllerInUI.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/InputBindings.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/kit/GameOptions.h"
#include "platform/kit/TemplateLibrary.h"
#include "race/SwitchController.h"
#include "race/hud/ResumeController.h"

namespace {

using engine::ui::PointerAction;
using menus::DisplayManager;
namespace scenes = foundation::scenes;

// The game's scenes, operated through the pointer as a player would.
class SettingSceneTest : public menutest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The value is static, so it is zeroed before the scene is opened as well as after the test.
    DisplayManager::TintSlidervalue = 0;
    content::registerScenes(engine_->scenes());
  }
  // Bindings, mixer levels, the tint and the mode requests are shared by the whole process.
  // Without these resets a test that moves the music to 0.25 would leave the next one at that
  // level.
  void TearDown() override {
    menucontent::stopInterfaceClicks();
    engine::InputBindings::resetToDefaults();
    engine::AudioMixer::setLevel(engine::AudioGroup::Effects, 1.0f);
    engine::AudioMixer::setLevel(engine::AudioGroup::Music, 1.0f);
    DisplayManager::TintSlidervalue = 0;
    race::SwitchController::IsAutomatic = race::SwitchController::IsManul = race::SwitchController::IsTilt = false;
  }

  void open(const std::string& scene) {
    engine_->scenes().loadScene(scene);
    frames(2);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_->step(frame);
  }
  std::string activeScene() const { return engine_->scenes().activeScene().name(); }

  // The first part of the path names a root object and the rest is searched below it:
  // "SettingsPanel/audio/Music" finds SettingsPanel, then "audio/Music". Without a slash the root
  // itself is returned. A missing object throws with its path.
  engine::SceneObject& object(const std::string& path) const {
    const std::size_t slash = path.find('/');
    engine::SceneObject* root = engine_->find(path.substr(0, slash));
    engine::Transform* found = root == nullptr            ? nullptr
                               : slash == std::string::npos ? &root->transform()
                                                            : root->transform().find(path.substr(slash + 1));
    if (found == nullptr) throw std::logic_error("no " + path);
    return found->sceneObject();
  }
  // Taps a widget at a fraction of its width, at mid height, and lets a frame run.
  void tap(const std::string& path, float across = 0.5f) {
    const engine::ui::Rect rect = object(path).getComponent<engine::ui::RectTransform>()->worldRect();
    engine::ui::EventSystem* events = engine::ui::EventSystem::current(*engine_);
    // A fatal check inside a helper leaves only the helper, so after this failure the test goes on
    // without the click.
    ASSERT_NE(events, nullptr);
    // With the left edge at 100 and a width of 200, across 0.25 clicks at x 150. On a slider this
    // picks the value, on a button any point inside will do.
    events->route(PointerAction::Click, {rect.min.x + rect.size.x * across, rect.center().y});
    frames(1);
  }
  std::string tabs(const std::string& panelRoot = "SettingsPanel") const {
    std::string shown;
    // Builds one character per panel, its first letter when active and a dash when not, so "-a-"
    // means that audio alone is open. One comparison thus checks that the other two are closed.
    for (const char* panel : {"display", "audio", "controls"}) shown += object(panelRoot + "/" + panel).activeSelf() ? panel[0] : '-';
    return shown;
  }
  // The check marks of the three control toggles that show, in the order Automatic, manul, Tilt.
  std::string checkMarks() const {
    std::string shown;
    for (const char* mode : {"Automatic", "manul", "Tilt"}) {
      const engine::SceneObject& toggle = object(std::string("SettingsPanel/controls/") + mode);
      // The mark is the first child of the toggle's first child, so a change in how toggles are
      // built has to be followed here.
      const engine::SceneObject& mark = toggle.transform().child(0)->child(0)->sceneObject();
      const auto* graphic = mark.getComponent<engine::ui::Graphic>();
      // A mark can be hidden by deactivating an object above it or by disabling its graphic, so
      // both are tested. While the controls tab is closed the marks count as hidden and the result
      // is "---".
      shown += mark.activeInHierarchy() && graphic != nullptr && graphic->enabled() ? mode[0] : '-';
    }
    return shown;
  }
};

TEST_F(SettingSceneTest, TabsSwitchPanelsAndTheTintSliderStoresAWholeNumber) {
  open(scenes::Setting);
  EXPECT_EQ(tabs(), "d--");
  tap("SettingsPanel/AudioTab");
  EXPECT_EQ(tabs(), "-a-");
  tap("SettingsPanel/ControlsTab");
  EXPECT_EQ(tabs(), "--c");
  tap("SettingsPanel/DisplayTab");
  EXPECT_EQ(tabs(), "d--");

  tap("SettingsPanel/display/Tint", 0.25f);
  // SetUp left the value at zero, so -50 can only come from this tap.
  EXPECT_EQ(DisplayManager::TintSlidervalue, -50);
  EXPECT_EQ(object("SettingsPanel/Version").getComponent<engine::ui::Text>()->text(), "Demo version: 1.0");
}

TEST_F(SettingSceneTest, TheControlsTabStoresTheTappedModeAndMarksOnlyIt) {
  // The choice is stored before the scene opens, because the first check is that the panel starts
  // from the stored mode.
  engine_->preferences().setString(foundation::keys::SelectedToggle, "Automatic");
  open(scenes::Setting);
  tap("SettingsPanel/ControlsTab");
  EXPECT_EQ(checkMarks(), "A--");
  using race::SwitchController;
  const struct {
    const char* toggle;
    const char* marks;
    bool* request;  // the mode switch's request the panel raises for the stored mode
  } taps[] = {{"manul", "-m-", &SwitchController::IsManul},
              {"Tilt", "--T", &SwitchController::IsTilt},
              {"Tilt", "--T", &SwitchController::IsTilt},  // tapping the chosen mode again keeps it
              {"Automatic", "A--", &SwitchController::IsAutomatic}};
  for (const auto& step : taps) {
    // All three requests are lowered before the tap, so a raised one belongs to this step and not
    // to the one before.
    SwitchController::IsAutomatic = SwitchController::IsManul = SwitchController::IsTilt = false;
    tap(std::string("SettingsPanel/controls/") + step.toggle);
    frames(1);
    EXPECT_EQ(engine_->preferences().getString(foundation::keys::SelectedToggle), step.toggle);
    EXPECT_EQ(checkMarks(), step.marks) << step.toggle;
    EXPECT_TRUE(*step.request) << step.toggle;
  }
}

TEST_F(SettingSceneTest, TheAudioTabShowsTheStoredVolumesAndAMoveIsHeardAtOnce) {
  // Both stored volumes differ from the mixer's reset level of 1 and from each other, so a slider
  // that showed the default or the wrong volume would be noticed.
  kit::GameOptions::setMusicVolume(0.4f);
  kit::GameOptions::setSoundVolume(0.8f);
  open(scenes::Setting);
  tap("SettingsPanel/AudioTab");
  EXPECT_FLOAT_EQ(object("SettingsPanel/audio/Music").getComponent<engine::ui::Slider>()->value(), 0.4f);
  EXPECT_FLOAT_EQ(object("SettingsPanel/audio/Effects").getComponent<engine::ui::Slider>()->value(), 0.8f);
  tap("SettingsPanel/audio/Music", 0.25f);
  EXPECT_FLOAT_EQ(engine::AudioMixer::level(engine::AudioGroup::Music), 0.25f);
  EXPECT_FLOAT_EQ(kit::GameOptions::musicVolume(), 0.25f) << "and it is kept";
  tap("SettingsPanel/audio/Effects", 0.75f);
  EXPECT_FLOAT_EQ(engine::AudioMixer::level(engine::AudioGroup::Effects), 0.75f);
  // Moving the effects slider must leave the music where the earlier tap put it.
  EXPECT_FLOAT_EQ(engine::AudioMixer::level(engine::AudioGroup::Music), 0.25f);
}

TEST_F(SettingSceneTest, ABindingTakesTheNextKeyOfItsKindAndTheDefaultsComeBack) {
  using engine::InputAction;
  using engine::InputDevice;
  open(scenes::Setting);
  tap("SettingsPanel/ControlsTab");
  // Reads the text of a binding cell, where the inputs of one device are joined with commas.
  const auto shown = [this](const char* button) {
    return object(std::string("SettingsPanel/controls/") + button + "/Text").getComponent<engine::ui::Text>()->text();
  };
  // Row 2 is the accelerator, row 6 fire.
  EXPECT_EQ(shown("Binding2Keys"), "up, w");
  EXPECT_EQ(shown("Binding2Pad"), "pad up");
  EXPECT_EQ(shown("Binding6Pad"), menus::BindingsPanel::unboundText);

  // The tap starts a capture: the cell shows the waiting text until an input of its own kind
  // arrives.
  tap("SettingsPanel/controls/Binding2Keys");
  EXPECT_EQ(shown("Binding2Keys"), menus::BindingsPanel::waitingText);
  // Down and up each get a frame, so the panel sees a complete press and the next one starts from
  // a released key.
  const auto press = [this](const std::string& key) {
    engine_->input().setKey(key, true);
    frames(1);
    engine_->input().setKey(key, false);
    frames(1);
  };
  press("pad a");
  EXPECT_EQ(shown("Binding2Keys"), menus::BindingsPanel::waitingText) << "a keyboard binding waits for a key";
  press("i");
  EXPECT_EQ(shown("Binding2Keys"), "i");
  EXPECT_EQ(engine::InputBindings::keys(InputAction::Accelerate, InputDevice::Keyboard), std::vector<std::string>{"i"});

  tap("SettingsPanel/controls/Binding6Pad");
  // The mirror of the case above: a pad cell passes over the keyboard's k and takes the pad button
  // that follows.
  press("k");
  press("pad x");
  EXPECT_EQ(shown("Binding6Pad"), "pad x");
  EXPECT_EQ(shown("Binding6Keys"), "left ctrl, mouse 0") << "the other device's binding stays";

  // The reset clears only the live bindings, so when load brings back "i" it must have come from
  // the preferences.
  engine::InputBindings::resetToDefaults();
  engine::InputBindings::load(engine_->preferences(), engine_->log());
  EXPECT_EQ(engine::InputBindings::keys(InputAction::Accelerate, InputDevice::Keyboard), std::vector<std::string>{"i"})
      << "the change was stored";

  tap("SettingsPanel/controls/BindingDefaults");
  EXPECT_EQ(shown("Binding2Keys"), "up, w");
  EXPECT_EQ(shown("Binding6Pad"), menus::BindingsPanel::unboundText);
  // The defaults button has to change the store too; otherwise this load would bring "i" back.
  engine::InputBindings::load(engine_->preferences(), engine_->log());
  EXPECT_EQ(engine::InputBindings::keys(InputAction::Accelerate, InputDevice::Keyboard), (std::vector<std::string>{"up", "w"}));
}

// Each case from the defaults: the row's button tapped, the inputs pressed one after the other,
// then what the cell shows (the row's "<cell>/Text") and keeps in the store.
TEST_F(SettingSceneTest, ACaptureReplacesOrAddsTheInputOfItsKindAndAResetBringsBackTheRow) {
  using engine::InputAction;
  using engine::InputDevice;
  open(scenes::Setting);
  tap("SettingsPanel/ControlsTab");
  const auto shown = [this](const std::string& cell) {
    return object("SettingsPanel/controls/" + cell + "/Text").getComponent<engine::ui::Text>()->text();
  };
  // Sends a press as mouse button or key, depending on its name. "mouse 2" has its number from
  // position 6 on, so it becomes button 2; other names, pad buttons included, go through setKey.
  const auto press = [this](const std::string& name) {
    engine::Input& input = engine_->input();
    const bool mouse = name.starts_with("mouse ");
    const auto set = [&](bool down) {
      if (mouse) {
        input.setMouseButton(std::stoi(name.substr(6)), down);
      } else {
        input.setKey(name, down);
      }
    };
    set(true);
    frames(1);
    set(false);
    frames(1);
  };
  // Row 2 is the accelerator, 3 the brake, 5 back, 6 fire.
  const struct {
    const char* what;
    std::vector<std::pair<InputAction, std::vector<std::string>>> before;  // set through the bindings
    const char* tapped;
    std::vector<std::string> pressed;
    const char* cell;
    InputAction action;
    InputDevice device;
    std::vector<std::string> bound;
  } cases[] = {
      {"key replace", {}, "Binding2Keys", {"pad a", "i"}, "Binding2Keys", InputAction::Accelerate, InputDevice::Keyboard, {"i"}},
      {"key add", {}, "Binding2KeysAdd", {"i"}, "Binding2Keys", InputAction::Accelerate, InputDevice::Keyboard, {"up", "w", "i"}},
      {"pad button", {}, "Binding6PadAdd", {"k", "mouse 0", "pad x"}, "Binding6Pad", InputAction::Fire, InputDevice::Controller, {"pad x"}},
      {"mouse replace", {}, "Binding6Keys", {"mouse 1"}, "Binding6Keys", InputAction::Fire, InputDevice::Keyboard, {"mouse 1"}},
      {"mouse add", {}, "Binding5KeysAdd", {"mouse 2"}, "Binding5Keys", InputAction::Cancel, InputDevice::Keyboard, {"escape", "mouse 2"}},
      {"reset", {{InputAction::Accelerate, {"i"}}, {InputAction::Brake, {"k"}}}, "Binding2Reset", {}, "Binding2Keys",
       InputAction::Accelerate, InputDevice::Keyboard, {"up", "w"}},
      {"reset leaves the other rows", {{InputAction::Accelerate, {"i"}}, {InputAction::Brake, {"k"}}}, "Binding2Reset", {},
       "Binding3Keys", InputAction::Brake, InputDevice::Keyboard, {"k"}},
      {"duplicate add", {}, "Binding2KeysAdd", {"w", "i"}, "Binding2Keys", InputAction::Accelerate, InputDevice::Keyboard, {"up", "w"}},
  };
  // Rebuilds the text a cell is expected to show: "up" and "w" become "up, w", with no comma
  // before the first.
  const auto joined = [](const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys) out += (out.empty() ? "" : ", ") + key;
    return out;
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // The cases run in one scene, so the panel's own defaults button first clears what the
    // previous case left in the bindings and in the store.
    tap("SettingsPanel/controls/BindingDefaults");
    // Set directly and not through the panel, and for the keyboard only. The two reset cases use
    // it to change the accelerator and the brake, then check that resetting row 2 restores one and
    // keeps the other.
    for (const auto& [action, keys] : test.before) engine::InputBindings::set(action, InputDevice::Keyboard, keys);
    tap(std::string("SettingsPanel/controls/") + test.tapped);
    // The reset cases have nothing to press, as the tap alone does the work. In "duplicate add"
    // the w ends the capture although it is already bound, so the i after it is not taken and "up,
    // w" stays. In "pad button" the key and the mouse button are passed over until the pad button
    // comes.
    for (const std::string& input : test.pressed) press(input);
    EXPECT_EQ(shown(test.cell), joined(test.bound));
    EXPECT_EQ(engine::InputBindings::keys(test.action, test.device), test.bound);
    // Drops the live bindings and loads the stored ones, so the last check cannot pass on a value
    // that was only in memory.
    engine::InputBindings::resetToDefaults();
    engine::InputBindings::load(engine_->preferences(), engine_->log());
    EXPECT_EQ(engine::InputBindings::keys(test.action, test.device), test.bound) << "as stored";
  }
}

// A click on the add button can reach the frames as a press and a release at once: that press is
// the click's, not the binding.
TEST_F(SettingSceneTest, TheClickThatOpensACaptureIsNotCaughtAsTheMouseBinding) {
  open(scenes::Setting);
  tap("SettingsPanel/ControlsTab");
  engine::Input& input = engine_->input();
  // Both changes happen before a frame is stepped, so the next frame meets the press and the
  // release together, in the same step in which the capture opens.
  input.setMouseButton(0, true);
  input.setMouseButton(0, false);
  tap("SettingsPanel/controls/Binding7KeysAdd");
  frames(1);
  // Row 7 is jump. Two frames have passed and the left button has not been added to it.
  EXPECT_EQ(engine::InputBindings::keys(engine::InputAction::Jump, engine::InputDevice::Keyboard), std::vector<std::string>{"space"});
  // The j is added after space, which shows that the capture was still open and had merely ignored
  // the click.
  input.setKey("j", true);
  frames(1);
  EXPECT_EQ(engine::InputBindings::keys(engine::InputAction::Jump, engine::InputDevice::Keyboard),
            (std::vector<std::string>{"space", "j"}));
}

TEST_F(SettingSceneTest, EveryButtonAPointerClicksSoundsTheInterfaceClickUntilStopped) {
  open(scenes::Setting);
  // Counts the pool's sources that are playing the clip named "click". Without a player the count
  // is zero, and empty entries are skipped before they are used.
  const auto clicksPlaying = [] {
    const menus::SoundControllerInUI* player = menus::SoundControllerInUI::Instance();
    int count = 0;
    if (player == nullptr) return count;
    for (const engine::Ref<engine::AudioSource>& source : player->SourcePool) {
      count += source && source->isPlaying() && source->clip()->name() == "click";
    }
    return count;
  };
  menucontent::startGameSound();
  menucontent::startGameSound();  // a second start adds no second click
  tap("SettingsPanel/AudioTab");
  EXPECT_EQ(clicksPlaying(), 1);
  // Ten frames are a sixth of a second, enough for the click to end. Without the wait the old
  // sound would still be counted after the next tap.
  frames(10);
  tap("SettingsPanel/controls/Binding0Keys");
  EXPECT_EQ(clicksPlaying(), 0) << "a hidden tab's button takes no click";
  tap("SettingsPanel/ControlsTab");
  EXPECT_EQ(clicksPlaying(), 1);
  frames(10);
  engine::SceneObject& panel = object("SettingsPanel");
  // This button is given no click handler, which is the case the silent check needs; the frame
  // after it lets the new widget take its place before it is tapped.
  content::addButton(panel, "Idle", "", {0.0f, -300.0f}, {100.0f, 40.0f});
  frames(1);
  tap("SettingsPanel/Idle");
  EXPECT_EQ(clicksPlaying(), 0) << "a button that does nothing on a click, like a held pedal, stays silent";
  menucontent::stopInterfaceClicks();
  // This tab button would have sounded before the stop, so silence here shows that stopping also
  // covers buttons already in the scene.
  tap("SettingsPanel/DisplayTab");
  EXPECT_EQ(clicksPlaying(), 0);
}

// Each screen once brought its own music holder and the old ones kept playing under it.
TEST_F(SettingSceneTest, TenSceneLoadsLeaveOneMusicHolderPlayingTheMusicOfTheScreen) {
  // The order mixes changes of music with neighbours that share it, including the race scene
  // loaded twice in a row, so both a switch and an uninterrupted carry-over are met.
  const struct {
    const char* scene;
    const char* music;
  } loads[] = {{scenes::Dashboard, "menu music"},  {scenes::Setting, "menu music"},    {scenes::vehicleSelection, "menu music"},
               {scenes::LeaderBoard, "results music"}, {scenes::track, "menu music"}, {scenes::GamePlay, "race music"},
               {scenes::GamePlay, "race music"},   {scenes::LeaderBoard, "results music"}, {scenes::Dashboard, "menu music"},
               {scenes::Setting, "menu music"}};
  // A Ref becomes empty when its object is destroyed, so a source that went away with its scene
  // cannot be mistaken for one that lived on.
  engine::Ref<engine::AudioSource> previous;
  std::string previousMusic;
  for (const auto& load : loads) {
    SCOPED_TRACE(load.scene);
    open(load.scene);
    const std::vector<menus::SoundController*> holders = engine_->findObjectsOfType<menus::SoundController>();
    ASSERT_EQ(holders.size(), 1u);
    int musicPlaying = 0;
    for (const engine::AudioSource* source : engine_->findObjectsOfType<engine::AudioSource>()) {
      // Looks at every source in the engine and not just the holder's, so music left playing by an
      // earlier screen raises the count to two.
      musicPlaying += source->group() == engine::AudioGroup::Music && source->isPlaying();
    }
    EXPECT_EQ(musicPlaying, 1);
    engine::AudioSource* music = holders.front()->source.get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip()->name(), load.music);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->group(), engine::AudioGroup::Music);
    // The texts are compared, not the pointers. On the first load previousMusic is empty, so the
    // check is skipped; where it runs, the same source object must have survived the scene load.
    if (previousMusic == load.music) {
      EXPECT_EQ(previous.get(), music) << "the same music plays on without a restart";
    }
    previous = *music;
    previousMusic = load.music;
  }
}

// Back once hid the panel and left an empty canvas; it now goes back to the screen that opened it.
TEST_F(SettingSceneTest, BackReturnsToTheSceneThatOpenedTheSettings) {
  // The last case follows the other two in the same engine and loads the settings directly while
  // the track scene is active. Back must still lead to the dashboard, so the way back comes from
  // the opener's button and not from the scene that happened to be active, and an earlier opener
  // must not linger.
  const struct {
    const char* opener;          // empty: the settings scene is loaded directly
    const char* settingsButton;  // the opener's settings button
    const char* backTo;
  } cases[] = {{scenes::vehicleSelection, "Canvas/Setting", scenes::vehicleSelection},
               {scenes::track, "Canvas/Settings", scenes::track},
               {"", "", scenes::Dashboard}};
  for (const auto& c : cases) {
    // Tests for an empty text, not a null pointer; all the openers in the table point to a string.
    if (*c.opener != '\0') {
      open(c.opener);
      tap(c.settingsButton);
      // Another frame after the tap's own, so that the scene change asked for by the button has
      // happened before the active scene is read.
      frames(1);
    } else {
      open(scenes::Setting);
    }
    ASSERT_EQ(activeScene(), scenes::Setting) << c.opener;
    tap("SettingsPanel/Back");
    frames(1);
    EXPECT_EQ(activeScene(), c.backTo) << c.opener;
  }
}

// In a race the pause pop-up clones the same template; back then removes the copy and the race
// scene stays, its clock as the pop-up left it.
TEST_F(SettingSceneTest, AsAnOverlayBackRemovesTheCopyAndTheSceneGoesOn) {
  // The scene needs nothing but an event system, without which tap() would fail.
  engine_->scenes().registerScene(40, "Race", [](engine::Scene& scene) {
    scene.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
  });
  open("Race");
  auto& popup = engine_->createObject("Popup").addComponent<race::ResumeController>();
  // Stands for the paused race. Frames are still stepped at scale zero, so the panel can be used,
  // and the last checks expect the scale to be untouched.
  engine_->time().setTimeScale(0.0f);
  const engine::SceneObject* panel = kit::TemplateLibrary::find(menucontent::settingsPanelTemplate);
  ASSERT_NE(panel, nullptr);
  popup.OnSetting(*panel);
  frames(1);
  // The clone carries "(Clone)" in its name, which keeps its paths apart from the template's. The
  // Ref is taken now so that it can show later that the copy was destroyed and not merely hidden.
  const engine::Ref<engine::SceneObject> copy(object("SettingsPanel(Clone)"));
  tap("SettingsPanel(Clone)/ControlsTab");
  EXPECT_EQ(tabs("SettingsPanel(Clone)"), "--c");

  tap("SettingsPanel(Clone)/Back");
  EXPECT_FALSE(copy);
  // Here Back must not load a scene: the race scene, the stopped clock and the pop-up that opened
  // the panel all have to be there still.
  EXPECT_EQ(activeScene(), "Race");
  EXPECT_EQ(engine_->time().timeScale(), 0.0f);
  EXPECT_NE(engine_->find("Popup"), nullptr);
}

}  // namespace
