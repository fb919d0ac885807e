/*
 * Plays through the garage: raising and paging the strip of car buttons, choosing a car, fitting
 * extras and leaving for other scenes. Taps and direct calls go to the controller, frames are then
 * stepped so that tweens, paging and scene loads can advance, and the results are read from the
 * models, the static choice and flags, the preferences and the log. The static choice outlives a
 * scene load, so the garage can reopen on the same car. Expected positions depend on exact frame
 * counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/SceneCatalogue.h"
#include "menus/garage/GarageScene.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

using Garage = menus::CarSelectionController;
using garagetest::GarageScene;

// GoogleTest makes a new fixture object for each test, so the GarageScene base, with its engine,
// is built anew each time. The gun is child 3 because child 2 is the model's body.
struct CarSelection : ::testing::Test, GarageScene {
  // The extras' children on the model.
  static constexpr int ramps = 0, bumpers = 1, gun = 3;

  bool logged(const std::string& text) { return engine.log().capture().contains(engine::LogLevel::Info, text); }
  // The fallback of -7 is a number no test expects, so a missing key can't pass for a stored -1,
  // 0, 1 or 2.
  int pref(const char* key) { return engine.preferences().getInt(key, -7); }
};

TEST_F(CarSelection, StartingRaisesTheStripAndShowsThePlayerWithAFreshSetOfExtras) {
  EXPECT_EQ(score->text(), "340");
  EXPECT_EQ(userName->text(), "ada");
  EXPECT_FALSE(Garage::IsAddRamp || Garage::IsAddBumper || Garage::IsAddGun);
  EXPECT_EQ(garage->i, 0);
  EXPECT_EQ(garage->selectionCount, 0);
  EXPECT_FLOAT_EQ(garage->startPos.y, Garage::stripHiddenY);
  EXPECT_TRUE(scrollButton->activeSelf());
  // Thirty frames of 0.02 s make 0.6 s, enough for the half-second tween to end.
  settle();
  EXPECT_NEAR(stripY(), Garage::stripShownY, 1e-4f);
}

TEST_F(CarSelection, TappingACarButtonChoosesThatCarAndHidesTheStrip) {
  settle();
  tapCar("Ford");
  EXPECT_EQ(Garage::SelectedVechile, "Ford");
  EXPECT_EQ(Garage::numberNames, (std::map<std::string, int>{{"Ford_Truck", 3}}));
  for (engine::SceneObject* car : models) EXPECT_EQ(car->activeSelf(), car->name() == "Ford") << car->name();
  EXPECT_FALSE(scrollButton->activeSelf());
  EXPECT_EQ(garage->selectionCount, 0);
  settle();
  EXPECT_NEAR(stripY(), Garage::stripHiddenY, 1e-4f);

  tapCar("Suv");
  EXPECT_EQ(Garage::numberNames, (std::map<std::string, int>{{"Suv", 1}})) << "a new choice replaces the entry";
  EXPECT_TRUE(model("Suv").activeSelf());
  EXPECT_FALSE(model("Ford").activeSelf());
}

TEST_F(CarSelection, EachButtonIndexRecordsItsCarKey) {
  // The recorded key need not match the button's name: Jeep records "jeep" and Ford records
  // "Ford_Truck". Cadi passes 9, yet its model is still shown, so the choice of model doesn't hang
  // on the index.
  const std::map<std::string, std::map<std::string, int>> expected{
      {"Jeep", {{"jeep", 0}}},        {"Suv", {{"Suv", 1}}}, {"Lambo", {{"Lambo", 2}}}, {"Ford", {{"Ford_Truck", 3}}},
      {"Cor", {{"Cor", 4}}},          {"Slingshot", {{"Slingshot", 5}}},
      {"Cadi", {}},  // an index outside 0..5 records nothing
  };
  for (const auto& [car, names] : expected) {
    tapCar(car);
    EXPECT_EQ(Garage::numberNames, names) << car;
    EXPECT_TRUE(model(car).activeSelf()) << car;
    EXPECT_FALSE(scrollButton->activeSelf()) << car;
  }
}

TEST_F(CarSelection, AChoiceWithoutAClickedButtonIsIgnored) {
  tapCar("Lambo");
  events->setSelectedSceneObject(nullptr);
  // Index 1 alone would record Suv. That Lambo's name, entry and model all stay shows that nothing
  // changes when no button is selected.
  garage->selectVehicle(1);
  EXPECT_EQ(Garage::SelectedVechile, "Lambo");
  EXPECT_EQ(Garage::numberNames, (std::map<std::string, int>{{"Lambo", 2}}));
  EXPECT_TRUE(model("Lambo").activeSelf());
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "No car button is selected"));
}

// The strip is already up at the start while selectionCount is 0, so the first press only takes
// the count to 1. The second returns it to 0 and lowers the strip, and the third raises it again.
TEST_F(CarSelection, SelectionUpKeepsAFreshStripUpThenTogglesIt) {
  garage->SelectionUp();
  EXPECT_EQ(garage->selectionCount, 1);
  EXPECT_TRUE(scrollButton->activeSelf());
  settle();
  EXPECT_NEAR(stripY(), Garage::stripShownY, 1e-4f);

  garage->SelectionUp();
  EXPECT_EQ(garage->selectionCount, 0);
  EXPECT_FALSE(scrollButton->activeSelf());
  settle();
  EXPECT_NEAR(stripY(), Garage::stripHiddenY, 1e-4f);

  garage->SelectionUp();
  settle();
  EXPECT_NEAR(stripY(), Garage::stripShownY, 1e-4f);
  EXPECT_TRUE(scrollButton->activeSelf());
}

TEST_F(CarSelection, TheArrowsPageTheStripFourteenUnitsAStepToTheFirstStepPastEachPage) {
  settle();
  tap(*forward);
  EXPECT_TRUE(garage->IsMove);
  EXPECT_FLOAT_EQ(garage->target, -145.0f);
  frames(1);
  EXPECT_NEAR(stripX(), -14.0f, 1e-3f);
  // Ten steps of 14 reach -140, still short of the target -145, so an eleventh is taken and the
  // strip rests at -154. The limit is noticed on the twelfth frame, which moves nothing and swaps
  // the arrows.
  frames(10);
  EXPECT_NEAR(stripX(), -154.0f, 1e-3f) << "the first step past the page";
  EXPECT_TRUE(forwardArrowOn()) << "the arrows change on the step after";
  frames(1);
  EXPECT_NEAR(stripX(), -154.0f, 1e-3f);
  EXPECT_FALSE(forwardArrowOn());
  EXPECT_TRUE(backArrowOn());
  EXPECT_NEAR(stripY(), Garage::stripShownY, 1e-4f) << "paging moves x only";

  tap(*forward);  // blocked at the last page
  EXPECT_FLOAT_EQ(garage->target, -145.0f);

  tap(*back);
  frames(1);
  EXPECT_FALSE(garage->IsMove) << "paging back ends paging forward";
  EXPECT_NEAR(stripX(), -140.0f, 1e-3f);
  // The way back starts from -154, not from -145: one step gives -140 and ten more land exactly on
  // 0.
  frames(10);
  EXPECT_NEAR(stripX(), 0.0f, 1e-3f);
  frames(1);
  EXPECT_TRUE(forwardArrowOn());
  EXPECT_FALSE(backArrowOn());
  frames(5);
  EXPECT_NEAR(stripX(), 0.0f, 1e-3f) << "the first page holds it";
}

TEST_F(CarSelection, PagedButtonsStillChooseTheirCar) {
  settle();
  tap(*forward);
  // Eleven steps and the frame that swaps the arrows, so the strip is at rest when the button is
  // tapped.
  frames(12);
  tapCar("Slingshot");
  EXPECT_EQ(Garage::SelectedVechile, "Slingshot");
}

TEST_F(CarSelection, ExtrasAreFittedOnTheChosenModelAndRecorded) {
  tapCar("Jeep");
  garage->OnRamp(1);
  garage->OnBumper(0);
  garage->OnGun();
  EXPECT_TRUE(Garage::IsAddRamp && Garage::IsAddBumper && Garage::IsAddGun);
  EXPECT_EQ(garage->i, 1);
  EXPECT_TRUE(variant("Jeep", ramps, 1).activeSelf());
  EXPECT_TRUE(variant("Jeep", bumpers, 0).activeSelf());
  EXPECT_TRUE(extra("Jeep", gun).activeSelf());
  EXPECT_FALSE(extra("Suv", gun).activeSelf());
  EXPECT_EQ(pref("IndexRamp"), 1);
  EXPECT_EQ(pref("IndexBumper"), 0);
  EXPECT_EQ(pref("RampNumber"), 0);
  EXPECT_EQ(pref("BumperNumber"), 0);
  EXPECT_TRUE(logged("RampJeep"));
  EXPECT_TRUE(logged("jeep1"));
  EXPECT_TRUE(logged("Jeep::Bumper::1"));

  garage->OnRamp(1);  // the same ramp again takes it off
  EXPECT_FALSE(variant("Jeep", ramps, 1).activeSelf());
  EXPECT_EQ(pref("RampNumber"), 1);
}

TEST_F(CarSelection, ExtrasForNoCarOrACarWithoutExtrasAreNeitherFittedNorRecorded) {
  for (const char* chosen : {"", "Cor"}) {
    SCOPED_TRACE(chosen);
    Garage::SelectedVechile = chosen;
    // Seeded with 2 so that a write of either the pressed index 0 or the cleared value -1 would be
    // noticed.
    engine.preferences().setInt("IndexRamp", 2);
    engine.preferences().setInt("IndexBumper", 2);
    Garage::IsAddRamp = Garage::IsAddBumper = Garage::IsAddGun = false;
    garage->OnRamp(0);
    garage->OnBumper(0);
    // The race fits what the flags say: a flag here would put a ramp or bumper on a car without them.
    EXPECT_FALSE(Garage::IsAddRamp || Garage::IsAddBumper);
    EXPECT_EQ(pref("IndexRamp"), 2);
    EXPECT_EQ(pref("IndexBumper"), 2);
    EXPECT_FALSE(variant("Cor", ramps, 0).activeSelf());
    EXPECT_FALSE(variant("Cor", bumpers, 0).activeSelf());
  }
  // The loop ends with Cor chosen, so the choice is emptied again before the gun is tried.
  Garage::SelectedVechile.clear();
  garage->OnGun();
  EXPECT_FALSE(Garage::IsAddGun) << "no car to carry the gun";
}

TEST_F(CarSelection, ChoosingAnotherCarTakesOffTheExtrasOfTheCarShownBefore) {
  tapCar("Jeep");
  garage->OnRamp(1);
  garage->OnBumper(0);
  garage->OnGun();
  tapCar("Jeep");  // the same car again keeps what it carries
  EXPECT_TRUE(Garage::IsAddRamp && Garage::IsAddBumper && Garage::IsAddGun);
  EXPECT_TRUE(variant("Jeep", ramps, 1).activeSelf());

  for (const char* next : {"Cor", "Suv"}) {  // without extras of its own, and with them
    SCOPED_TRACE(next);
    tapCar("Jeep");
    garage->OnRamp(1);
    garage->OnBumper(0);
    garage->OnGun();
    tapCar(next);
    EXPECT_FALSE(Garage::IsAddRamp || Garage::IsAddBumper || Garage::IsAddGun);
    EXPECT_EQ(pref("IndexRamp"), -1);
    EXPECT_EQ(pref("IndexBumper"), -1);
    EXPECT_FALSE(variant("Jeep", ramps, 1).activeSelf());
    EXPECT_FALSE(variant("Jeep", bumpers, 0).activeSelf());
    EXPECT_FALSE(extra("Jeep", gun).activeSelf());
  }
}

TEST_F(CarSelection, TheGarageOpensOnTheCarChosenBefore) {
  tapCar("Lambo");
  engine.scenes().loadScene(foundation::scenes::Garage);
  frames(1);
  for (engine::SceneObject* car : models) EXPECT_EQ(car->activeSelf(), car->name() == "Lambo") << car->name();
}

TEST_F(CarSelection, CancelTakesEveryExtraOffAndStoresNone) {
  tapCar("Lambo");
  garage->OnRamp(2);
  garage->OnBumper(1);
  garage->OnGun();
  garage->OnCancel();
  EXPECT_FALSE(Garage::IsAddRamp || Garage::IsAddBumper || Garage::IsAddGun);
  EXPECT_EQ(pref("IndexRamp"), -1);
  EXPECT_EQ(pref("IndexBumper"), -1);
  for (int child : {ramps, bumpers, gun}) EXPECT_FALSE(extra("Lambo", child).activeSelf()) << child;
  EXPECT_FALSE(variant("Lambo", ramps, 2).activeSelf());
  EXPECT_FALSE(variant("Lambo", bumpers, 1).activeSelf());

  // Fitted again, the extras are seen again although the cancel hid their holders.
  garage->OnRamp(2);
  garage->OnBumper(2);
  // activeInHierarchy also needs the parents to be active. activeSelf on the variant alone would
  // pass even if its holder were still hidden from the cancel.
  EXPECT_TRUE(extra("Lambo", ramps).activeInHierarchy() && variant("Lambo", ramps, 2).activeInHierarchy());
  EXPECT_TRUE(extra("Lambo", bumpers).activeInHierarchy() && variant("Lambo", bumpers, 2).activeInHierarchy());
}

TEST_F(CarSelection, PlayLoadsTrackSelectionWithTheLoadingOverlay) {
  garage->OnPlay();
  EXPECT_TRUE(loadingPanel->activeSelf());
  EXPECT_EQ(loadingText->text(), "0%");
  // Leaving by Play takes several frames, with progress shown on the way, unlike Back and
  // Settings, which arrive after one.
  frames(1);
  EXPECT_EQ(loadingText->text(), "50%");
  frames(3);
  EXPECT_EQ(engine.scenes().activeScene().buildIndex(), foundation::scenes::TrackSelection);
}

TEST_F(CarSelection, BackAndSettingsLeaveAtOnce) {
  const struct {
    void (Garage::*press)();
    const char* scene;
  } cases[] = {{&Garage::OnBack, "Dashboard"}, {&Garage::OnSetting, "Setting"}};
  for (const auto& c : cases) {
    // The previous press left the garage, so it is loaded again for each case, and one frame lets
    // the load take effect.
    engine.scenes().loadScene(foundation::scenes::Garage);
    frames(1);
    (garage->*c.press)();
    frames(1);
    EXPECT_EQ(engine.scenes().activeScene().name(), c.scene);
  }
}

}  // namespace
