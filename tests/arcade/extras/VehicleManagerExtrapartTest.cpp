/*
 * Checks that toggling a car's bumper and ramp variants shows, hides and records them. A
 * parameterised fixture builds a car with three hidden variants of both extras, and function
 * pointers in the test parameter choose which extra a case drives, so one test body covers both. A
 * toggle can change the parts' active flags, the last index and an outcome in the preference
 * store, and the tests read these back. Two plain tests cover start-up and a car instantiated from
 * a template.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "arcade/extras/VehicleManagerExtrapart.h"
#include "platform/engine/Engine.h"

namespace {

using arcade::VehicleManagerExtrapart;

// The two kinds of extra go through the same toggle; each case runs for both.
struct Kind {
  const char* name;
  // Preference key under which a toggle stores its outcome: 0 after it showed a variant, 1 after
  // it hid one.
  const char* outcomeKey;
  // Lambdas without captures convert to plain function pointers, which lets both kinds be
  // constexpr values.
  void (*toggle)(VehicleManagerExtrapart&, int);
  void (*off)(VehicleManagerExtrapart&);
};

// googletest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

constexpr Kind bumper{"Bumper", "BumperNumber", [](VehicleManagerExtrapart& e, int i) { e.OnBumper(i); },
                      [](VehicleManagerExtrapart& e) { e.OnBumperOff(); }};
constexpr Kind ramp{"Ramp", "RampNumber", [](VehicleManagerExtrapart& e, int i) { e.OnRamp(i); },
                    [](VehicleManagerExtrapart& e) { e.OnRampOff(); }};

// A car with three variants of each extra, all hidden, as the templates hold them.
class CarExtras : public ::testing::TestWithParam<Kind> {
 protected:
  CarExtras() {
    for (int i = 0; i < 3; ++i) {
      auto& b = engine.createObject("Bumper" + std::to_string(i), &car.transform());
      auto& r = engine.createObject("Ramp" + std::to_string(i), &car.transform());
      b.setActive(false);
      r.setActive(false);
      extras.bumperDetails.Bumpers.emplace_back(b);
      extras.rampDetails.Ramps.emplace_back(r);
    }
    // The component starts in the first step, so the lists are filled before it and no test
    // toggles an unstarted component.
    engine.step(0.02f);
  }

  // Goes through std::string because comparing two const char* would compare addresses, not text.
  bool isBumper() const { return std::string(GetParam().name) == bumper.name; }
  void toggle(int index) { GetParam().toggle(extras, index); }
  std::vector<engine::Ref<engine::SceneObject>>& parts() {
    return isBumper() ? extras.bumperDetails.Bumpers : extras.rampDetails.Ramps;
  }
  int lastIndex() {
    return isBumper() ? extras.bumperDetails.Index : extras.rampDetails.Index;
  }
  // Which of the three variants are shown.
  std::array<bool, 3> shown() {
    return {parts()[0]->activeSelf(), parts()[1]->activeSelf(), parts()[2]->activeSelf()};
  }
  // The default -7 is neither outcome, so a record that was never written cannot pass for 0 or 1.
  int outcome() { return engine.preferences().getInt(GetParam().outcomeKey, -7); }

  // Declaration order matters: car is created from engine and extras from car, so engine must be
  // initialised first.
  engine::Engine engine{engine::EngineOptions{1u, {}, "test", false}};
  engine::SceneObject& car = engine.createObject("Jeep");
  VehicleManagerExtrapart& extras = car.addComponent<VehicleManagerExtrapart>();
};

using Shown = std::array<bool, 3>;

TEST_P(CarExtras, TogglingAVariantTwiceShowsThenHidesItAndRecordsEachOutcome) {
  // Shown by hand beforehand, so the first toggle of variant 1 has another variant to hide.
  parts()[2]->setActive(true);
  toggle(1);
  EXPECT_EQ(shown(), (Shown{false, true, false})) << "showing hides every other variant";
  EXPECT_EQ(outcome(), 0);
  toggle(1);
  EXPECT_EQ(shown(), (Shown{false, false, false}));
  EXPECT_EQ(outcome(), 1);
  toggle(1);
  EXPECT_EQ(shown(), (Shown{false, true, false})) << "and the next toggle shows it again";
  EXPECT_EQ(outcome(), 0);
}

TEST_P(CarExtras, SwitchingBetweenVariantsZeroAndOneAlwaysShowsThePickedOne) {
  toggle(0);
  EXPECT_EQ(shown(), (Shown{true, false, false}));
  toggle(1);
  EXPECT_EQ(shown(), (Shown{false, true, false}));
  EXPECT_EQ(outcome(), 0);
  toggle(0);
  EXPECT_EQ(shown(), (Shown{true, false, false})) << "showing 1 re-armed variant 0";
  EXPECT_EQ(outcome(), 0);
  EXPECT_EQ(lastIndex(), 0);
}

TEST_P(CarExtras, VariantTwoIsOnlyShownAndLeavesTheOthersAndTheRecordAlone) {
  toggle(0);
  // 5 is a marker no toggle writes; finding it afterwards proves variant 2 left the record
  // untouched.
  engine.preferences().setInt(GetParam().outcomeKey, 5);
  toggle(2);
  toggle(2);
  EXPECT_EQ(shown(), (Shown{true, false, true}));
  EXPECT_EQ(outcome(), 5);
  EXPECT_EQ(lastIndex(), 2);
  toggle(0);
  EXPECT_EQ(shown(), (Shown{false, false, true})) << "variant 2 left the flags alone: this toggle hides 0";
}

TEST_P(CarExtras, AnIndexOutsideTheVariantsOnlyRecordsTheIndex) {
  toggle(1);
  // Just below the range, just past its end, and far past it. Variant 1 must stay shown
  // throughout.
  for (int index : {-1, 3, 100}) {
    toggle(index);
    EXPECT_EQ(lastIndex(), index);
    EXPECT_EQ(shown(), (Shown{false, true, false})) << index;
    EXPECT_EQ(outcome(), 0) << index;
  }
}

TEST_P(CarExtras, SwitchingOffHidesEveryVariant) {
  toggle(0);
  // Variant 2 does not hide variant 0, so two variants are visible when the extra is switched off.
  toggle(2);
  GetParam().off(extras);
  EXPECT_EQ(shown(), (Shown{false, false, false}));
}

TEST_P(CarExtras, AMissingVariantIsSkippedWithAWarning) {
  // Two ways to be missing: index 2 falls off the shortened list, while entry 1 stays in the list
  // but its object is destroyed.
  parts().pop_back();
  engine.destroy(*parts()[1]);
  toggle(2);
  toggle(1);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "no extra part 2"));
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "no extra part 1"));
  // Variant 2 records nothing, so this 0 comes from toggling the destroyed variant 1.
  EXPECT_EQ(outcome(), 0) << "the toggle itself still happened";
  toggle(0);
  EXPECT_TRUE(parts()[0]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(BothExtras, CarExtras, ::testing::Values(bumper, ramp),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(VehicleManagerExtrapart, LogsTheBumperIndexAndTakesItsOwnObjectWhenItStarts) {
  engine::Engine engine{engine::EngineOptions{1u, {}, "test", false}};
  auto& car = engine.createObject("Suv");
  auto& extras = car.addComponent<VehicleManagerExtrapart>();
  EXPECT_FALSE(extras.Vehicle);
  engine.step(0.02f);
  EXPECT_EQ(extras.Vehicle.get(), &car);
  extras.OnBumper(-1);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Info, "Index-1"));
}

// The race scene fits the extras on its copy of the car template: the copy's lists must name the
// copy's parts, never the template's.
TEST(VehicleManagerExtrapart, ACopyOfTheCarSwitchesItsOwnParts) {
  engine::Engine engine{engine::EngineOptions{1u, {}, "test", false}};
  auto& car = engine.createTemplate("Jeep");
  auto& extras = car.addComponent<VehicleManagerExtrapart>();
  for (int i = 0; i < 3; ++i) {
    auto& part = engine.createObject("Ramp" + std::to_string(i), &car.transform());
    part.setActive(false);
    extras.rampDetails.Ramps.emplace_back(part);
  }
  auto& copy = engine.instantiate(car);
  engine.step(0.02f);
  auto* copied = copy.getComponent<VehicleManagerExtrapart>();
  ASSERT_NE(copied, nullptr);
  copied->OnRamp(1);
  EXPECT_EQ(copied->Vehicle.get(), &copy);
  EXPECT_TRUE(copied->rampDetails.Ramps[1]->activeSelf());
  // A copied list that still referred to the template's parts would show the template as parent
  // here.
  EXPECT_EQ(&copied->rampDetails.Ramps[1]->transform().parent()->sceneObject(), &copy);
  EXPECT_FALSE(extras.rampDetails.Ramps[1]->activeSelf());
}

}  // namespace
