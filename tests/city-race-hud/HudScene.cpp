/*
 * Builds a small race scene for the HUD tests and turns their taps and presses into pointer
 * events. SetUp prepares settings, shared flags and the menu scene; open() must follow before a
 * test uses hud_ or looks up HUD objects, because the HUD is built while the race scene loads.
 * Pointer helpers aim at the centre of an object's rectangle, so whatever lies on top there gets
 * the event.
 */
#include "HudScene.h"

#include "RaceStatics.h"

#include "platform/console/ObjectPath.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/WorldLoading.h"
#include "race/GameController.h"

namespace hudtest {
namespace {

const char* settingsJson = R"({
  "Regimes": [{"Name": "Race", "SceneName": "RaceRegime"}],
  "GameSettings": {"MainMenuSceneName": "MainManu", "DefaultRegime": "Race", "RaceRegime": "Race", "DriftRegime": "Race"}})";


glm::vec2 centreOf(const engine::SceneObject& object) {
  return object.getComponent<engine::ui::RectTransform>()->worldRect().center();
}

}  // namespace

void HudScene::SetUp() {
  kit::KitSettings::loadText(settingsJson);
  kit::WorldLoading::clear();
  resetRaceStatics();
  // An empty scene is enough: a test only needs the load to succeed and activeScene to give its
  // name.
  engine_->scenes().registerScene(1, "MainManu", [](engine::Scene&) {});
}

void HudScene::TearDown() {
  engine_->time().setTimeScale(1.0f);
  resetRaceStatics();
}

void HudScene::open(bool withRaceController) {
  engine_->scenes().registerScene(0, "Race", [this, withRaceController](engine::Scene& scene) {
    engine::SceneObject& line = scene.createObject("StartFinish");
    cityrace::RaceHudSetup setup;
    setup.trackName = "Harbour Sprint";
    setup.cityName = "Baltimore";
    setup.startLine = &line.transform();
    setup.introSeconds = introSeconds;
    engine::SceneObject& path = scene.createObject("IntroPath");
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& point = scene.createObject("Point " + std::to_string(i), &path.transform());
      // The points run along z at -60, -30 and 0, all at height 25.
      point.transform().setPosition({0.0f, 25.0f, -60.0f + 30.0f * static_cast<float>(i)});
      setup.introPath.push_back(&point.transform());
    }
    if (withRaceController) scene.createObject("GameController").addComponent<race::GameController>();
    hud_ = cityrace::buildRaceHud(*engine_, setup);
  });
  engine_->scenes().loadScene("Race");
  frames(1);
}

void HudScene::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->step(frame);
}

void HudScene::tapKey(const char* key) {
  engine_->input().setKey(key, true);
  // A frame passes with the key down, so code that polls input once a frame sees the press before
  // the release.
  frames(1);
  engine_->input().setKey(key, false);
  frames(1);
}

engine::SceneObject& HudScene::at(const std::string& path) const {
  engine::SceneObject* found = console::findByPath(*engine_, path);
  // Throwing lets callers use the result as a reference without checking it.
  if (found == nullptr) throw std::runtime_error("no scene object at " + path);
  return *found;
}

void HudScene::tap(const engine::Ref<engine::ui::Button>& button) {
  // A failure here returns from tap only; the calling test goes on.
  ASSERT_TRUE(button);
  engine::ui::EventSystem::current(*engine_)->route(engine::ui::PointerAction::Click, centreOf(button->sceneObject()));
  frames(1);
}

void HudScene::press(const engine::SceneObject& object, int finger) {
  // Runs no frame itself, so a test can put several fingers down within the same frame. The finger
  // number ties this press to its later release.
  engine::ui::EventSystem::current(*engine_)->route(engine::ui::PointerAction::Down, centreOf(object), finger);
}

void HudScene::release(const engine::SceneObject& object, int finger) {
  engine::ui::EventSystem::current(*engine_)->route(engine::ui::PointerAction::Up, centreOf(object), finger);
}

std::string HudScene::activeScene() const { return engine_->scenes().activeScene().name(); }

}  // namespace hudtest
