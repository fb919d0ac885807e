#pragma once
// A main menu scene: the window stack over the main menu with its five buttons, plain online,
// settings and results windows, the track chooser, and the car chooser with its buttons, caption,
// turntable spot, both panels and their slide targets, a colour panel whose swatch template is 30
// units wide, a fake parameters panel and a fake menu camera. A small settings asset gives three
// single-player cars (the last money-locked), two online cars (the first with eight colours), the
// tracks "Harbour" and "Quarry" and the one online track "Quarry". "Harbour" is handed over.
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "platform/kit/CarParamsPanel.h"
#include "platform/kit/ISetColor.h"
#include "platform/kit/MainMenuCamera.h"

namespace engine::ui {
class Button;
class EventSystem;
}  // namespace engine::ui

namespace kit {
class CarPreset;
class KitSettings;
}  // namespace kit

namespace menus {
class CarSetColorUI;
class ColorPresentUI;
class MainMenuUI;
class SelectCarMenuUI;
class SelectTrackMenuUI;
class WindowsController;
class WindowWithShowHideAnimators;
}  // namespace menus

namespace menutest {

struct FakeParamsPanel final : kit::CarParamsPanel {
  std::vector<std::string> shown;
  void SelectCar(const kit::CarPreset& car) override;
};

struct FakeMenuCamera final : kit::MainMenuCamera {
  std::vector<bool> views;
  void SetCarSelectView(bool carSelect) override { views.push_back(carSelect); }
};

// Stands for a race template's car controller: remembers the last paint.
struct FakeCarPainter final : engine::Behaviour, kit::ISetColor {
  std::vector<kit::CarColorPreset> paints;
  void SetColor(const kit::CarColorPreset& color) override { paints.push_back(color); }
};

class MainMenuFixture : public MenuFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  void buildCarChooser(engine::SceneObject& canvas);
  void buildMainMenu(engine::SceneObject& canvas);
  void buildTrackChooser(engine::SceneObject& canvas);

  // Opens the chooser through the window stack and lets its first show finish.
  void openChooser();
  // Taps the centre of a widget as a player would.
  void tap(const engine::ui::Button& button);
  // Holds an axis at value for a number of frames.
  void holdAxis(const char* axis, float value, int frames);
  const kit::CarPreset* car(const std::string& caption) const;
  std::string caption() const;
  // Display cars in the scene (clones of the car templates).
  int displayedCars() const;
  // The swatches the panel shows, in order.
  std::vector<menus::ColorPresentUI*> shownSwatches() const;

  const kit::KitSettings* settings_ = nullptr;
  engine::ui::EventSystem* events_ = nullptr;
  menus::WindowsController* stack_ = nullptr;
  menus::MainMenuUI* main_ = nullptr;
  engine::ui::Button* startGame_ = nullptr;
  engine::ui::Button* startMultiplayer_ = nullptr;
  engine::ui::Button* settingsButton_ = nullptr;
  engine::ui::Button* resultsButton_ = nullptr;
  engine::ui::Button* quit_ = nullptr;
  menus::WindowWithShowHideAnimators* multiplayerWindow_ = nullptr;
  menus::WindowWithShowHideAnimators* settingsWindow_ = nullptr;
  menus::WindowWithShowHideAnimators* resultsWindow_ = nullptr;
  menus::SelectTrackMenuUI* tracks_ = nullptr;
  engine::ui::Button* nextTrack_ = nullptr;
  engine::ui::Button* selectTrack_ = nullptr;
  menus::SelectCarMenuUI* chooser_ = nullptr;
  menus::CarSetColorUI* colors_ = nullptr;
  FakeParamsPanel* params_ = nullptr;
  FakeMenuCamera* camera_ = nullptr;
  engine::ui::Button* next_ = nullptr;
  engine::ui::Button* prev_ = nullptr;
  engine::ui::Button* select_ = nullptr;
  engine::ui::Button* paramsTab_ = nullptr;
  engine::ui::Button* colorsTab_ = nullptr;
};

}  // namespace menutest
