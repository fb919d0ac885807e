/*
 * Builds a whole menu scene in code from a small JSON settings text and supplies the helpers that
 * drive it. SetUp loads the settings, registers the car templates and stub scenes they name, then
 * builds the windows in dependency order: car chooser, track chooser, main menu, and last the
 * window stack that starts on the main menu. Tests then act through openChooser, tap and holdAxis,
 * which advance the engine themselves, and read results through the const helpers. The member
 * pointers refer to objects owned by the engine's scene.
 */
#include "MainMenuFixture.h"

#include "engine-ui/UiScene.h"
#include "menus/CarInSelectMenuTemplate.h"
#include "menus/CarSetColorUI.h"
#include "menus/ColorPresentUI.h"
#include "menus/MainMenuUI.h"
#include "menus/SelectCarMenuUI.h"
#include "menus/SelectTrackMenuUI.h"
#include "menus/WindowsController.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/kit/WorldLoading.h"
#include "race/SetColorForMaskMaterial.h"

namespace menutest {
namespace {

// Tests rely on the order and the gaps in this data. Sparrow alone has a DisplayTemplate, so the
// other cars are shown by their race template. Rainbow has eight colours, one more than the
// panel's maximum, and is in the multiplayer list only. Quarry is locked until Harbour is
// completed, yet it is the single multiplayer track.
constexpr const char* settingsJson = R"({
  "Cars": [
    {"Caption": "Sparrow", "DisplayTemplate": "SparrowShow", "RaceTemplate": "TestRaceCar",
     "AvailableColors": [{"Color": [1, 0, 0, 1], "Smoothness": 0.5}, {"Color": [0, 1, 0, 1], "Smoothness": 1},
                         {"Color": [0, 0, 1, 1], "Smoothness": 0.2}]},
    {"Caption": "Viper", "RaceTemplate": "TestRaceCar",
     "AvailableColors": [{"Color": [1, 1, 0, 1]}, {"Color": [0, 1, 1, 1]}]},
    {"Caption": "Badger", "RaceTemplate": "TestRaceCar", "AvailableColors": [{"Color": [1, 1, 1, 1]}],
     "Locked": {"UnlockType": "Money", "Price": 500}},
    {"Caption": "Rainbow", "RaceTemplate": "TestRaceCar",
     "AvailableColors": [{"Color": [0.1, 0, 0, 1]}, {"Color": [0.2, 0, 0, 1]}, {"Color": [0.3, 0, 0, 1]},
                         {"Color": [0.4, 0, 0, 1]}, {"Color": [0.5, 0, 0, 1]}, {"Color": [0.6, 0, 0, 1]},
                         {"Color": [0.7, 0, 0, 1]}, {"Color": [0.8, 0, 0, 1]}]}],
  "Regimes": [{"Name": "Race", "Caption": "Race", "SceneName": "RaceRegime",
               "AvailableCars": ["Sparrow", "Viper", "Badger"]}],
  "Tracks": [{"Name": "Harbour", "DisplayName": "Harbour Loop", "SceneName": "HarbourScene", "Regime": "Race"},
             {"Name": "Quarry", "DisplayName": "Quarry Esses", "SceneName": "QuarryScene", "Regime": "Race",
              "Locked": {"UnlockType": "CompleteTrack", "Track": "Harbour"}}],
  "GameSettings": {"DefaultRegime": "Race", "RaceRegime": "Race", "DriftRegime": "Race",
                   "Tracks": ["Harbour", "Quarry"]},
  "MultiplayerSettings": {"AvailableCarsForMultiplayer": ["Rainbow", "Viper"],
                          "AvailableTracksForMultiplayer": ["Quarry"]}})";

// The display car of "Sparrow": a body painted through the mask-material painter.
engine::SceneObject& buildSparrowShow(engine::Engine& engine) {
  engine::SceneObject& root = engine.createTemplate("SparrowShow");
  auto& show = root.addComponent<menus::CarInSelectMenuTemplate>();
  // sparrowPaint finds this child by the name "Body" and reads the colour from its renderer's
  // property block, so the name, the renderer and the painter must stay together on this object.
  engine::SceneObject& body = engine.createObject("Body", &root.transform());
  body.addComponent<engine::MeshRenderer>();
  show.SetColorObjects.emplace_back(body.addComponent<race::SetColorForMaskMaterial>());
  return root;
}

// Shared by all four cars as their race template. It carries a recording painter and no
// CarInSelectMenuTemplate, which keeps the two kinds of display car distinct for displayedCars.
engine::SceneObject& buildRaceCar(engine::Engine& engine) {
  engine::SceneObject& root = engine.createTemplate("TestRaceCar");
  root.addComponent<FakeCarPainter>();
  return root;
}

// With the default size, a corner of x 1150 gives a button from 1150 to 1250 whose centre, the
// point tap clicks, is at x 1200.
engine::ui::Button& makeButton(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                               glm::vec2 corner, glm::vec2 size = {100.0f, 60.0f}) {
  return uitest::makePanel(engine, parent, name, corner, size).addComponent<engine::ui::Button>();
}

// Position and size don't matter here, since tests read these texts and never tap them.
engine::ui::Text& makeText(engine::Engine& engine, engine::SceneObject& parent, const std::string& name) {
  return uitest::makeBox(engine, parent, name, {0.0f, 0.0f}, {10.0f, 10.0f}).addComponent<engine::ui::Text>();
}

}  // namespace

void FakeParamsPanel::SelectCar(const kit::CarPreset& car) { shown.push_back(car.caption); }

void MainMenuFixture::SetUp() {
  // The base class goes first because the steps below already use engine_.
  MenuFixture::SetUp();
  // WorldLoading is reached through static calls, so its state isn't tied to this fixture and is
  // reset before the test sets its own.
  kit::WorldLoading::clear();
  settings_ = &kit::KitSettings::loadText(settingsJson);
  // The names must match the DisplayTemplate and RaceTemplate values in the settings text.
  kit::TemplateLibrary::add("SparrowShow", buildSparrowShow);
  kit::TemplateLibrary::add("TestRaceCar", buildRaceCar);
  kit::WorldLoading::setLoadingTrack(settings_->findTrack("Harbour"));
  // Less than Badger's price of 500, so that car can't be bought unless a test adds money.
  kit::PlayerProfile::setMoney(100);
  // Stub scenes under the SceneName values of the tracks and the regime, each with one object, so
  // that a race can be loaded without real content.
  engine_->scenes().registerScene(1, "HarbourScene", [](engine::Scene& s) { s.createObject("Road"); });
  engine_->scenes().registerScene(2, "RaceRegime", [](engine::Scene& s) { s.createObject("Rules"); });
  engine_->scenes().registerScene(3, "QuarryScene", [](engine::Scene& s) { s.createObject("Road"); });

  events_ = &engine_->createObject("EventSystem").addComponent<engine::ui::EventSystem>();
  engine::SceneObject& canvas = uitest::makeCanvas(*engine_, "Canvas").sceneObject();
  // The order matters: the track chooser stores a reference to chooser_, and the main menu stores
  // one to tracks_, so each must exist before the next is built.
  buildCarChooser(canvas);
  buildTrackChooser(canvas);
  buildMainMenu(canvas);

  engine::SceneObject& holder = engine_->createObject("Windows");
  // The holder is off while the controller is added and given its MainWindow, so that it becomes
  // active only with the window already set.
  holder.setActive(false);
  stack_ = &holder.addComponent<menus::WindowsController>();
  stack_->MainWindow = *main_;
  holder.setActive(true);
  // Gives the main menu half a second to finish showing before a test taps anything.
  run(0.5f);
}

void MainMenuFixture::buildCarChooser(engine::SceneObject& canvas) {
  camera_ = &engine_->createObject("MenuCamera").addComponent<FakeMenuCamera>();
  engine::SceneObject& spot = engine_->createObject("CarSpot");
  // A position and a turn that are both non-zero, so a car left at the origin or unrotated can be
  // told from one placed on the spot.
  spot.transform().setPosition({2.0f, 0.0f, 5.0f});
  spot.transform().setEulerAngles({0.0f, 30.0f, 0.0f});

  engine::SceneObject& window = uitest::makeBox(*engine_, canvas, "CarSelect", {0.0f, 0.0f}, {1280.0f, 720.0f});
  // The window is switched off before the component is added, so every reference below is in place
  // by the time the window stack opens it. The other two choosers of this scene follow the same
  // pattern.
  window.setActive(false);
  chooser_ = &window.addComponent<menus::SelectCarMenuUI>();
  chooser_->CarPosition = spot.transform();
  next_ = &makeButton(*engine_, window, "Next", {1150.0f, 330.0f});
  prev_ = &makeButton(*engine_, window, "Prev", {30.0f, 330.0f});
  select_ = &makeButton(*engine_, window, "Select", {590.0f, 20.0f});
  paramsTab_ = &makeButton(*engine_, window, "ParamsTab", {800.0f, 620.0f});
  colorsTab_ = &makeButton(*engine_, window, "ColorsTab", {950.0f, 620.0f});
  chooser_->SetNextCarButton = *next_;
  chooser_->SetPrevCarButton = *prev_;
  chooser_->SelectButton = *select_;
  chooser_->SelectParamsPanelButton = *paramsTab_;
  chooser_->SelectColorPanelButton = *colorsTab_;
  chooser_->ButtonText = makeText(*engine_, select_->sceneObject(), "Text");
  chooser_->CarCaptionText = makeText(*engine_, window, "Caption");
  engine::SceneObject& price = uitest::makeBox(*engine_, window, "Price", {0.0f, 0.0f}, {10.0f, 10.0f});
  // PriceText is a child of the holder, so switching the holder off hides the price as well.
  chooser_->PriceHolder = price;
  chooser_->PriceText = makeText(*engine_, price, "PriceText");
  chooser_->UnlockedState = {"Select", {}};
  chooser_->MoneyLockState = {"Buy", {}};
  // Same height and size as the two tabs at y 620, but starting at x 0, away from both, so a move
  // onto a tab is visible.
  chooser_->SelectedButtonBackground = uitest::makeBox(*engine_, window, "Highlight", {0.0f, 620.0f}, {100.0f, 60.0f}).transform();
  chooser_->ShownPanelPos = uitest::makeBox(*engine_, window, "ShownPos", {700.0f, 200.0f}, {400.0f, 300.0f})
                                .getComponent<engine::ui::RectTransform>();
  // The panel is 300 high, so from y -400 it reaches only to -100 and lies wholly outside the
  // 720-high window.
  chooser_->HiddenPanelPos = uitest::makeBox(*engine_, window, "HiddenPos", {700.0f, -400.0f}, {400.0f, 300.0f})
                                 .getComponent<engine::ui::RectTransform>();

  // The parameters panel starts at the shown place and the colour panel at the hidden one, which
  // is why colour tests must tap the colours tab first.
  params_ = &uitest::makeBox(*engine_, window, "Params", {700.0f, 200.0f}, {400.0f, 300.0f}).addComponent<FakeParamsPanel>();
  chooser_->CarParammsPanel = *params_;
  engine::SceneObject& colorPanel = uitest::makeBox(*engine_, window, "Colors", {700.0f, -400.0f}, {400.0f, 300.0f});
  // The template for the swatches. Its x of 20 and width of 30 are the base of the positions
  // checked in the colour panel test, so change them together.
  engine::SceneObject& swatch = uitest::makePanel(*engine_, colorPanel, "Swatch", {20.0f, 100.0f}, {30.0f, 30.0f});
  swatch.addComponent<engine::ui::Button>();
  auto& present = swatch.addComponent<menus::ColorPresentUI>();
  present.MainColorImage = uitest::makePanel(*engine_, swatch, "Main", {0.0f, 0.0f}, {30.0f, 30.0f}).getComponent<engine::ui::Image>();
  present.SmoothnessImage = uitest::makePanel(*engine_, swatch, "Smooth", {0.0f, 0.0f}, {30.0f, 10.0f}).getComponent<engine::ui::Image>();
  // The active state of this object is what the tests read as the selection mark.
  present.SelectedObject = engine_->createObject("Mark", &swatch.transform());
  colors_ = &colorPanel.addComponent<menus::CarSetColorUI>();
  colors_->ColorPresentRef = present;
  chooser_->CarSetColorPanel = *colors_;

}

void MainMenuFixture::buildTrackChooser(engine::SceneObject& canvas) {
  engine::SceneObject& window = uitest::makeBox(*engine_, canvas, "TrackSelect", {0.0f, 0.0f}, {1280.0f, 720.0f});
  window.setActive(false);
  tracks_ = &window.addComponent<menus::SelectTrackMenuUI>();
  nextTrack_ = &makeButton(*engine_, window, "NextTrack", {1150.0f, 200.0f});
  selectTrack_ = &makeButton(*engine_, window, "SelectTrack", {590.0f, 120.0f});
  tracks_->SetNextTrackButton = *nextTrack_;
  // Not kept in a member, unlike the other two buttons, so tests move through the tracks with
  // nextTrack_.
  tracks_->SetPrevTrackButton = makeButton(*engine_, window, "PrevTrack", {30.0f, 200.0f});
  tracks_->SelectButton = *selectTrack_;
  tracks_->ButtonText = makeText(*engine_, selectTrack_->sceneObject(), "Text");
  tracks_->TrackCaptionText = makeText(*engine_, window, "TrackName");
  tracks_->RegimeCaptionText = makeText(*engine_, window, "RegimeName");
  tracks_->CompleteTrackText = makeText(*engine_, window, "Requirement");
  // These labels end up in ButtonText, where tests read them, as in "Harbour Loop Next" and
  // "Quarry Esses Locked".
  tracks_->UnlockedState = {"Next", {}};
  tracks_->TrackLockState = {"Locked", {}};
  tracks_->SelectCarMenu = *chooser_;
}

void MainMenuFixture::buildMainMenu(engine::SceneObject& canvas) {
  // The three plain windows are made first, as the main menu takes references to them below.
  multiplayerWindow_ = &makeWindow("Multiplayer");
  settingsWindow_ = &makeWindow("Settings");
  resultsWindow_ = &makeWindow("Results");
  engine::SceneObject& window = uitest::makeBox(*engine_, canvas, "MainMenu", {0.0f, 0.0f}, {1280.0f, 720.0f});
  window.setActive(false);
  main_ = &window.addComponent<menus::MainMenuUI>();
  // The buttons are 80 apart and 60 high, which leaves 20 between neighbours, so a click at one
  // centre can't land on another.
  startGame_ = &makeButton(*engine_, window, "StartGame", {400.0f, 500.0f});
  startMultiplayer_ = &makeButton(*engine_, window, "StartMultiplayer", {400.0f, 420.0f});
  settingsButton_ = &makeButton(*engine_, window, "Settings", {400.0f, 340.0f});
  resultsButton_ = &makeButton(*engine_, window, "Results", {400.0f, 260.0f});
  quit_ = &makeButton(*engine_, window, "Quit", {400.0f, 180.0f});
  main_->StartGameButton = *startGame_;
  main_->StartMultiplayerButton = *startMultiplayer_;
  main_->SettingsButton = *settingsButton_;
  main_->ResultsButton = *resultsButton_;
  main_->QuitButton = *quit_;
  main_->SelectTrackWindow = *tracks_;
  main_->MultiplayerWindow = *multiplayerWindow_;
  main_->SettingsWindow = *settingsWindow_;
  main_->ResultsWindow = *resultsWindow_;
}

// Keeps a track or flag set by one test from reaching the next through the static state.
void MainMenuFixture::TearDown() { kit::WorldLoading::clear(); }

void MainMenuFixture::openChooser() {
  // Goes straight to the chooser, skipping the track choice, so the loading track is still the one
  // SetUp handed over.
  stack_->OpenWindow(*chooser_);
  run(0.5f);
}

// Routes a click by position instead of calling the button, so whatever lies at that point gets
// it: the widget must be on screen and uncovered. Only one frame is stepped afterwards, so a
// caller that depends on a finished slide or window change must call run as well.
void MainMenuFixture::tap(const engine::ui::Button& button) {
  const glm::vec2 centre = button.getComponent<engine::ui::RectTransform>()->worldRect().center();
  events_->route(engine::ui::PointerAction::Click, centre);
  engine_->step(frame);
}

void MainMenuFixture::holdAxis(const char* axis, float value, int frames) {
  // The axis isn't set back to zero at the end; a test that needs it released calls again with 0.
  engine_->input().setAxis(axis, value);
  for (int i = 0; i < frames; ++i) engine_->step(frame);
}

const kit::CarPreset* MainMenuFixture::car(const std::string& caption) const { return settings_->findCar(caption); }

std::string MainMenuFixture::caption() const { return chooser_->CarCaptionText->text(); }

int MainMenuFixture::displayedCars() const {
  // Each display car carries exactly one of these components, Sparrow's the template and the
  // others the painter, so the sum counts every car once. A template with both would count twice.
  return static_cast<int>(engine_->findObjectsOfType<FakeCarPainter>().size() +
                          engine_->findObjectsOfType<menus::CarInSelectMenuTemplate>().size());
}

std::vector<menus::ColorPresentUI*> MainMenuFixture::shownSwatches() const {
  std::vector<menus::ColorPresentUI*> shown;
  for (const engine::Ref<menus::ColorPresentUI>& swatch : colors_->Swatches()) {
    // The panel can hold more swatches than the current car needs, with the spare ones switched
    // off. After a change from Sparrow to Viper, three exist but two are returned.
    if (swatch && swatch->sceneObject().activeSelf()) shown.push_back(swatch.get());
  }
  return shown;
}

}  // namespace menutest
