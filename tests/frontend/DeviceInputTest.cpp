// Devices into the engine's input state: key names, named axes and buttons, touches.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/engine/InputBindings.h"
#include "platform/frontend/KeyNames.h"
#include "platform/frontend/NamedAxes.h"
#include "platform/frontend/TouchTracker.h"

namespace {

using frontend::NamedAxes;

// Follows device events to what game code reads from engine::Input. Held keys enter through
// NamedAxes::setHeld, and a named button shows after the next engine.step. Sticks and pointer
// motion are collected in NamedAxes until apply writes them to the axes, so apply has to run in
// each frame that checks one. TouchTracker numbers fingers, gives each a phase per frame and feeds
// a lone finger's drag in as mouse motion. InputBindings decides which keys drive which action;
// its lists are static, so tests that change them must restore the defaults.
TEST(KeyNames, KeysHaveTheEnginesNames) {
  // Keypad digits are bracketed, the keypad's Enter is "enter" where the main one is "return", and
  // left modifiers name their side. Bindings are stored under such names, so changing one would
  // orphan saved entries.
  const std::pair<SDL_Keycode, const char*> cases[] = {
      {SDLK_a, "a"},           {SDLK_SPACE, "space"},       {SDLK_RETURN, "return"},   {SDLK_ESCAPE, "escape"},
      {SDLK_UP, "up"},         {SDLK_LSHIFT, "left shift"}, {SDLK_PAGEUP, "page up"},  {SDLK_KP_1, "[1]"},
      {SDLK_KP_ENTER, "enter"}, {SDLK_F1, "f1"},            {SDLK_BACKSPACE, "backspace"}, {SDLK_LCTRL, "left ctrl"},
  };
  for (const auto& [key, name] : cases) EXPECT_EQ(frontend::keyName(key), name);
  EXPECT_EQ(frontend::joystickButtonIndex(SDL_CONTROLLER_BUTTON_A), 0);
  EXPECT_EQ(frontend::joystickButtonIndex(SDL_CONTROLLER_BUTTON_START), 7);
  // A button without an index gives -1, so a caller has to test for it before using the result.
  EXPECT_EQ(frontend::joystickButtonIndex(SDL_CONTROLLER_BUTTON_DPAD_UP), -1);
}

// The reference input is initialised from engine, so engine must stay declared above it. Each test
// gets its own engine and axes, and no held key carries over.
struct AxesFixture : ::testing::Test {
  engine::Engine engine;
  engine::Input& input = engine.input();
  NamedAxes axes;
  // Frames of 0.1 s: keys move an axis 0.3 a frame.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Both calls take the same 0.1 s, so the easing and the engine's clock advance together; 0.3
      // a frame is a rate of 3 a second.
      axes.apply(input, 0.1f);
      engine.step(0.1f);
    }
  }
};

TEST_F(AxesFixture, KeysEaseTheAxisAndReversingSnapsThroughZero) {
  axes.setHeld(input, "right", true);
  frames(2);
  EXPECT_NEAR(input.getAxis("Horizontal"), 0.6f, 1e-5f);
  frames(2);
  // Four frames of 0.3 would make 1.2; the axis stops at 1.
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 1.0f);
  axes.setHeld(input, "right", false);
  axes.setHeld(input, "a", true);
  frames(1);
  // The axis stood at 1.0. The opposite key drops it to 0 before the first step of 0.3, giving
  // -0.3; easing without the snap would give 0.7.
  EXPECT_NEAR(input.getAxis("Horizontal"), -0.3f, 1e-5f);
  axes.setHeld(input, "a", false);
  axes.setHeld(input, "w", true);
  // One direction comes from the keyboard and the other from the pad, so the cancelling works
  // across devices.
  axes.setHeld(input, std::string(frontend::padKeys::down), true);
  frames(1);
  // One frame of release moves the axis 0.3 back towards rest, from -0.3 to 0.
  EXPECT_NEAR(input.getAxis("Horizontal"), 0.0f, 1e-5f) << "released keys fall back to rest";
  EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0.0f) << "up and down at once cancel";
}

TEST_F(AxesFixture, SticksCountOutsideTheDeadZoneAndTheLargerSourceWins) {
  axes.setStickX(0.1f);
  frames(1);
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.0f);
  axes.setStickX(-0.8f);
  axes.setHeld(input, "right", true);
  frames(1);
  // After one frame the key has eased to 0.3, and the stick's 0.8 is the larger magnitude whatever
  // its sign.
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -0.8f);
  frames(3);
  // The key kept easing while the stick was winning: its fourth frame takes it to 1.0, past 0.8.
  // Had it started only now, three frames would give 0.9.
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 1.0f);
}

TEST_F(AxesFixture, NamedButtonsFollowTheirKeysAndATapBetweenFramesShows) {
  axes.setHeld(input, "return", true);
  // Press and release both arrive before the step. The input has to remember both edges, as the
  // final state alone would show nothing.
  axes.setHeld(input, "return", false);
  engine.step(0.1f);
  EXPECT_TRUE(input.getButtonDown("Submit"));
  EXPECT_TRUE(input.getButtonUp("Submit"));
  axes.setHeld(input, "mouse 0", true);
  engine.step(0.1f);
  EXPECT_TRUE(input.getButton("Fire1"));
  // No apply has run here: an axis sharing a button's name follows that button by itself.
  EXPECT_FLOAT_EQ(input.getAxis("Fire1"), 1.0f);
  EXPECT_FALSE(input.getButton("Cancel"));
}

// The reset sits in the destructor so that it also runs when an ASSERT leaves the test early;
// otherwise the rebinding would leak into later tests of the same process.
struct BindingsFixture : AxesFixture {
  ~BindingsFixture() override { engine::InputBindings::resetToDefaults(); }
};

TEST_F(BindingsFixture, TheAxesAndButtonsFollowARebindingAndLeaveTheOldKey) {
  using engine::InputAction;
  using engine::InputDevice;
  // set replaces the whole list for one action on one device, so "up" stops working here while the
  // pad's keys stay bound.
  engine::InputBindings::set(InputAction::Accelerate, InputDevice::Keyboard, {"i"});
  engine::InputBindings::set(InputAction::Fire, InputDevice::Controller, {std::string(frontend::padKeys::x)});
  axes.setHeld(input, "up", true);
  frames(1);
  EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0.0f) << "the old key no longer accelerates";
  axes.setHeld(input, "i", true);
  frames(4);
  EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 1.0f);
  // The pad key goes down before "i" is released, so the action is held throughout. Were the pad's
  // binding lost, one frame of release would bring the axis down to 0.7.
  axes.setHeld(input, std::string(frontend::padKeys::up), true);
  axes.setHeld(input, "i", false);
  frames(1);
  EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 1.0f) << "the controller's binding was left alone";
  axes.setHeld(input, std::string(frontend::padKeys::x), true);
  engine.step(0.1f);
  EXPECT_TRUE(input.getButton("Fire1"));
  axes.setHeld(input, "mouse 0", true);
  // The pad button is let go after the mouse button is pressed, leaving the mouse as the one thing
  // that can hold Fire1.
  axes.setHeld(input, std::string(frontend::padKeys::x), false);
  engine.step(0.1f);
  EXPECT_TRUE(input.getButton("Fire1")) << "the keyboard's fire keys still fire";
}

TEST_F(BindingsFixture, AMouseButtonBoundToAnActionPressesItsNamedButton) {
  using engine::InputAction;
  using engine::InputDevice;
  // add keeps the keys already bound, unlike set, and reports whether it took the new one. The
  // rest of the test means nothing without it, hence the ASSERT.
  ASSERT_TRUE(engine::InputBindings::add(InputAction::Jump, InputDevice::Keyboard, engine::mouseKey(1)));
  axes.setHeld(input, "mouse 1", true);
  engine.step(0.1f);
  EXPECT_TRUE(input.getButton("Jump"));
  EXPECT_FALSE(input.getButton("Fire1")) << "the secondary button is not the primary's binding";
  axes.setHeld(input, "mouse 1", false);
  engine.step(0.1f);
  EXPECT_FALSE(input.getButton("Jump"));
  // The new list leaves out "mouse 0", which fired by default until now.
  engine::InputBindings::set(InputAction::Fire, InputDevice::Keyboard, {"left ctrl"});
  axes.setHeld(input, "mouse 0", true);
  engine.step(0.1f);
  EXPECT_FALSE(input.getButton("Fire1")) << "a mouse button no longer bound fires nothing";
}

TEST_F(BindingsFixture, StoredBindingsComeBackAndMissingOnesKeepTheDefaults) {
  using engine::InputAction;
  using engine::InputDevice;
  const std::vector<std::string> defaultBrake = engine::InputBindings::keys(InputAction::Brake, InputDevice::Keyboard);
  EXPECT_EQ(defaultBrake, (std::vector<std::string>{"down", "s"}));
  engine::InputBindings::set(InputAction::SteerLeft, InputDevice::Keyboard, {"j", "[4]"});
  engine::InputBindings::set(InputAction::Fire, InputDevice::Keyboard, {"mouse 2", "f"});
  engine::InputBindings::set(InputAction::Cancel, InputDevice::Controller, {std::string(frontend::padKeys::start)});
  engine::InputBindings::save(engine.preferences());
  // The comma alone separates names, so the space inside "mouse 2" survives the round trip.
  EXPECT_EQ(engine.preferences().getString("input.fire.keys"), "mouse 2,f");
  // Without this reset the checks after load would pass even if load did nothing.
  engine::InputBindings::resetToDefaults();
  EXPECT_EQ(engine::InputBindings::keys(InputAction::SteerLeft, InputDevice::Keyboard), (std::vector<std::string>{"left", "a"}));
  engine::InputBindings::load(engine.preferences(), engine.log());
  EXPECT_EQ(engine::InputBindings::keys(InputAction::SteerLeft, InputDevice::Keyboard), (std::vector<std::string>{"j", "[4]"}));
  EXPECT_EQ(engine::InputBindings::keys(InputAction::Fire, InputDevice::Keyboard), (std::vector<std::string>{"mouse 2", "f"}));
  EXPECT_EQ(engine::InputBindings::keys(InputAction::Cancel, InputDevice::Controller),
            (std::vector<std::string>{std::string(frontend::padKeys::start)}));
  EXPECT_EQ(engine::InputBindings::keys(InputAction::Brake, InputDevice::Keyboard), defaultBrake);
  engine::Engine fresh;
  // The static lists still hold "j" and "[4]" from the first engine. Loading has to put the
  // default back for an absent entry, not leave the current keys in place.
  engine::InputBindings::load(fresh.preferences(), fresh.log());
  EXPECT_EQ(engine::InputBindings::keys(InputAction::SteerLeft, InputDevice::Keyboard), (std::vector<std::string>{"left", "a"}))
      << "a store without bindings gives the defaults";
  // An absent entry is normal, as on a first start, and must not be reported.
  EXPECT_EQ(fresh.log().capture().count(engine::LogLevel::Warning), 0u);
}

// Entries written before mouse buttons could be caught were keys alone, joined by commas.
TEST_F(BindingsFixture, AnOldStoredEntryReadsAndADamagedOneKeepsTheDefaultWithAWarning) {
  using engine::InputAction;
  using engine::InputDevice;
  engine::PreferenceStore& store = engine.preferences();
  store.setString("input.accelerate.keys", "i,up");
  store.setString("input.jump.pad", "pad y");
  engine::InputBindings::load(store, engine.log());
  // A stored list replaces the default one and keeps its own order.
  EXPECT_EQ(engine::InputBindings::keys(InputAction::Accelerate, InputDevice::Keyboard), (std::vector<std::string>{"i", "up"}));
  EXPECT_EQ(engine::InputBindings::keys(InputAction::Jump, InputDevice::Controller), (std::vector<std::string>{"pad y"}));
  EXPECT_EQ(engine.log().capture().count(engine::LogLevel::Warning), 0u);

  // Each row has a name that is malformed or belongs to the other kind of device. One bad name
  // rejects the whole entry: "down,mouse 3" gives back "down" and "s", not "down" alone.
  const struct {
    const char* entry;
    const char* value;
    InputAction action;
    InputDevice device;
  } damaged[] = {
      {"input.brake.keys", "down,mouse 3", InputAction::Brake, InputDevice::Keyboard},
      {"input.brake.keys", "mouse x", InputAction::Brake, InputDevice::Keyboard},
      {"input.brake.keys", "s,pad a", InputAction::Brake, InputDevice::Keyboard},
      {"input.brake.keys", "s,\x01\x7f", InputAction::Brake, InputDevice::Keyboard},
      {"input.brake.keys", "  ", InputAction::Brake, InputDevice::Keyboard},
      {"input.submit.pad", "pad z", InputAction::Submit, InputDevice::Controller},
      {"input.submit.pad", "return", InputAction::Submit, InputDevice::Controller},
      {"input.submit.pad", "mouse 0", InputAction::Submit, InputDevice::Controller},
  };
  for (const auto& entry : damaged) {
    SCOPED_TRACE(entry.value);
    // The previous round left Accelerate on "i". Resetting first also makes the list read next the
    // true default.
    engine::InputBindings::resetToDefaults();
    const std::vector<std::string> defaults = engine::InputBindings::keys(entry.action, entry.device);
    // Several rows share an entry name, so each needs its own store and log; a warning from an
    // earlier row would otherwise satisfy the check.
    engine::Engine damagedStore;
    damagedStore.preferences().setString(entry.entry, entry.value);
    damagedStore.preferences().setString("input.accelerate.keys", "i");
    engine::InputBindings::load(damagedStore.preferences(), damagedStore.log());
    EXPECT_EQ(engine::InputBindings::keys(entry.action, entry.device), defaults);
    EXPECT_TRUE(damagedStore.log().capture().contains(engine::LogLevel::Warning, entry.entry));
    EXPECT_EQ(engine::InputBindings::keys(InputAction::Accelerate, InputDevice::Keyboard), std::vector<std::string>{"i"})
        << "the other entries still read";
  }
  engine::Engine numberStored;
  // The entry exists but holds another type, which is treated as damage and not as absence.
  numberStored.preferences().setInt("input.jump.keys", 3);
  engine::InputBindings::load(numberStored.preferences(), numberStored.log());
  EXPECT_EQ(engine::InputBindings::keys(InputAction::Jump, InputDevice::Keyboard), std::vector<std::string>{"space"});
  EXPECT_TRUE(numberStored.log().capture().contains(engine::LogLevel::Warning, "input.jump.keys")) << "a number is no binding";
}

TEST_F(AxesFixture, AxesSetByTheConsoleStayUntilADeviceChangesThem) {
  // This frame writes the resting value once. Later frames leave the axis alone while the devices'
  // own value is unchanged, which lets the 0.7 set by hand survive.
  frames(1);
  input.setAxis("Horizontal", 0.7f);
  frames(3);
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.7f);
  axes.addMouseMotion({20.0f, -10.0f});
  frames(1);
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 20.0f * NamedAxes::mouseSensitivity);
  // The vertical motion keeps its sign on the way through.
  EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), -10.0f * NamedAxes::mouseSensitivity);
  // apply uses up the collected motion, so a frame without new motion reads 0.
  frames(1);
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 0.0f) << "mouse axes are this frame's movement";
  axes.setHeld(input, "left", true);
  frames(1);
  EXPECT_LT(input.getAxis("Horizontal"), 0.0f);
}

TEST(TouchTracker, PhasesAcrossFramesAndSmallIds) {
  using engine::TouchPhase;
  frontend::TouchTracker touches;
  // Large finger numbers from the device are mapped to small ids counted from 0.
  EXPECT_EQ(touches.down(1, 500, {10.0f, 10.0f}), 0);
  EXPECT_EQ(touches.down(1, 501, {50.0f, 50.0f}), 1);
  // frame() moves the tracker on as well as reporting, so it must be called once per frame; a
  // second call would already show the next phases.
  auto frame = touches.frame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].phase, TouchPhase::Began);
  touches.move(1, 500, {15.0f, 12.0f});
  touches.up(1, 501, {50.0f, 50.0f});
  frame = touches.frame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].phase, TouchPhase::Moved);
  // The delta is the way since the last frame: 15 - 10 and 12 - 10.
  EXPECT_EQ(frame[0].deltaPosition, glm::vec2(5.0f, 2.0f));
  EXPECT_EQ(frame[1].phase, TouchPhase::Ended);
  frame = touches.frame();
  // A lifted finger is reported once as Ended and then dropped, which frees its id.
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(touches.down(1, 777, {0.0f, 0.0f}), 1) << "a new finger takes the lowest free id";
  touches.up(1, 777, {0.0f, 0.0f});
  frame = touches.frame();
  EXPECT_EQ(frame[1].phase, TouchPhase::Began) << "a tap between frames still begins";
  // The lift waited a frame so that Began could be seen. Each call here is another frame, and by
  // the next one the finger is gone.
  EXPECT_EQ(touches.frame()[1].phase, TouchPhase::Ended);
  EXPECT_EQ(touches.frame().size(), 1u);
}

// What the devices do each frame: a lone finger's movement is pointer motion, as the mouse's is.
TEST_F(AxesFixture, ALoneFingersDragFillsThePointerAxesAndTwoFingersDoNot) {
  frontend::TouchTracker touches;
  const auto frameOfTouches = [&] {
    // The drag must be handed over before frames() runs apply, or it would show a frame late.
    // Taking it also empties it.
    axes.addMouseMotion(touches.takeDrag());
    frames(1);
  };
  touches.down(1, 500, {100.0f, 100.0f});
  touches.move(1, 500, {120.0f, 95.0f});
  touches.move(1, 500, {130.0f, 90.0f});
  frameOfTouches();
  // Both moves add up within the frame: 130 - 100 is 30 across, and 90 - 100 is -10.
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 30.0f * engine::Input::mouseAxisPerPixel);
  EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), -10.0f * engine::Input::mouseAxisPerPixel);
  frameOfTouches();
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 0.0f) << "a finger held still moves nothing";

  touches.down(1, 501, {400.0f, 100.0f});
  // Neither finger's way is counted while two are down, nor is it saved for later.
  touches.move(1, 500, {160.0f, 90.0f});
  touches.move(1, 501, {300.0f, 100.0f});
  frameOfTouches();
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 0.0f) << "two fingers are no drag";

  touches.up(1, 501, {300.0f, 100.0f});
  touches.move(1, 500, {150.0f, 90.0f});
  touches.up(1, 500, {145.0f, 90.0f});
  frameOfTouches();
  // The drag resumes from 160, where the finger stood when the other lifted: 10 to 150 and 5 more
  // in the lift itself make -15.
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), -15.0f * engine::Input::mouseAxisPerPixel)
      << "the finger left alone drags again, up to where it lifted";
}

}  // namespace
