#pragma once
// The templates the menus clone on demand: the message box and the interface-sound player,
// registered in the template library under the names the kit's resources settings give, and the
// settings panel under settingsPanelTemplate.
#include "content/scenes/SettingsPanel.h"

namespace menucontent {

// The settings panel: the "Setting" scene shows a copy, and a race clones it as an overlay (for
// instance through race::ResumeController::OnSetting). A copy made by cloning is an overlay: its
// back button removes the copy and the race goes on.
inline constexpr const char* settingsPanelTemplate = content::settingsPanelTemplate;

// Call once per run, after the settings registry can be read.
void registerMenuTemplates();

}  // namespace menucontent
