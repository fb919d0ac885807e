#pragma once
// The settings panel, one template for every place that shows it: the display tab's three
// colour-grading sliders, the audio tab's music and effects volumes, the controls tab's three
// control-mode toggles and key bindings, the back button and the version label, over a shade that takes every tap
// (so a panel over a race or a menu is modal). content/menus registers it; the settings scene, the main menu's settings window,
// the kit race's pause menu and the results scene show copies.
#include <string>

#include "menus/SettingController.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* settingsPanelTemplate = "SettingsPanel";
// Above the race's HUD and overlay canvases, below the message box.
inline constexpr int settingsPanelSortingOrder = 50;

// Makes the template (its root named `name`) in the engine's template store.
engine::SceneObject& buildSettingsPanel(engine::Engine& engine, const std::string& name);

// A copy of the registered template that closes as `placement` says: a root of the active scene, or
// under `parent`. A copy placed in a screen (scene or window) takes the template's name; an overlay
// keeps the engine's "(Clone)" name, like the copies a race makes. Null (with the template library's
// error line) when the template is not registered.
menus::SettingController* addSettingsPanel(engine::Engine& engine, menus::SettingController::Placement placement,
                                           engine::Transform* parent = nullptr);

}  // namespace content
