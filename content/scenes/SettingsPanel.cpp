/*
 * Builds the settings panel once as a template and hands out copies of it. buildSettingsPanel
 * assembles a root canvas with three tab panels, each filled by its own helper, and gives the
 * SettingController on the root its references to the tabs and buttons. addSettingsPanel later
 * finds the template by settingsPanelTemplate, instantiates it and sets the copy's placement. The
 * template therefore has to be built and registered under that name before the first copy is asked
 * for.
 */
#include "content/scenes/SettingsPanel.h"

#include <string>

#include "content/scenes/FormWidgets.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/PreferenceKeys.h"
#include "menus/BindingsPanel.h"
#include "menus/DisplayManager.h"
#include "menus/VersionText.h"
#include "menus/VolumeSliders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/kit/TemplateLibrary.h"
#include "race/ControlManager.h"

namespace content {

namespace {

const glm::vec2 tabPanelSize{1000.0f, 440.0f};
const glm::vec2 tabSize{240.0f, 64.0f};
const glm::vec2 toggleSize{360.0f, 56.0f};
const engine::Color shadeColour{0.05f, 0.06f, 0.08f, 0.92f};
constexpr float gradingRange = 100.0f;  // the colour grading's white balance and contrast run -100..100

// The label takes its name from name before the image takes the string over by move, so the two
// calls must keep this order.
engine::ui::Slider& addLabelledSlider(engine::SceneObject& panel, std::string name, std::string label, float y) {
  addText(panel, name + "Label", std::move(label), {-330.0f, y}, {260.0f, 50.0f}, 28);
  // The slider draws its own track, fill and knob; the clear image under them only takes the
  // pointer.
  engine::ui::Image& track = addImage(panel, std::move(name), {120.0f, y}, {560.0f, 36.0f});
  track.setColor(engine::colors::clear);
  auto& slider = track.sceneObject().addComponent<engine::ui::Slider>();
  // The clear track image is the slider's target graphic, and the slider sits on the same object,
  // so both share one rectangle.
  slider.setTargetGraphic(&track);
  return slider;
}

engine::ui::Slider& addGradingSlider(engine::SceneObject& panel, std::string name, std::string label, float y) {
  engine::ui::Slider& slider = addLabelledSlider(panel, std::move(name), std::move(label), y);
  slider.setMinValue(-gradingRange);
  slider.setMaxValue(gradingRange);
  // Puts the knob in the middle of -100..100 without telling listeners, so building the panel does
  // not count as a change by the player.
  slider.setValueWithoutNotify(0.0f);
  return slider;
}

// The pane's centre is 60 below the screen's, so its top edge lies at -60 + 220 = 160, clear of
// the tab buttons, whose lower edge is at 260 - 32 = 228.
engine::SceneObject& addTabPanel(engine::SceneObject& screen, std::string name, std::string title) {
  engine::ui::Image& pane = addImage(screen, std::move(name), {0.0f, -60.0f}, tabPanelSize);
  theme::apply(pane, theme::Kind::Panel);
  engine::SceneObject& panel = pane.sceneObject();
  addText(panel, "Title", std::move(title), {0.0f, 170.0f}, {800.0f, 60.0f}, 36);
  return panel;
}

void addDisplayTab(engine::SceneObject& panel) {
  auto& manager = panel.addComponent<menus::DisplayManager>();
  manager.mainSlider = addGradingSlider(panel, "Temperature", "Temperature", 80.0f);
  manager.tintSlider = addGradingSlider(panel, "Tint", "Tint", 0.0f);
  manager.ContSlider = addGradingSlider(panel, "Contrast", "Contrast", -80.0f);
}

// Unlike the grading sliders, these get no range or starting value here and keep the slider's
// defaults until something else sets them.
void addAudioTab(engine::SceneObject& panel) {
  auto& volumes = panel.addComponent<menus::VolumeSliders>();
  volumes.musicSlider = addLabelledSlider(panel, "Music", "Music", 60.0f);
  volumes.effectsSlider = addLabelledSlider(panel, "Effects", "Effects", -40.0f);
}

// Relies on addButton making the text the button's child 0. Neither the child nor its component is
// checked, so pass only buttons with that layout.
engine::ui::Text& labelOf(engine::ui::Button& button) {
  return *button.sceneObject().transform().child(0)->sceneObject().getComponent<engine::ui::Text>();
}

// A device's column of a binding row: the button showing its inputs, named "<Row><suffix>", and
// its "+" button, "<Row><suffix>Add".
menus::BindingsPanel::Column addBindingColumn(engine::SceneObject& panel, const std::string& row, const char* suffix,
                                              float x, float width, float y) {
  constexpr float cellHeight = 34.0f;
  constexpr float addWidth = 36.0f;
  constexpr float gap = 4.0f;
  menus::BindingsPanel::Column column;
  engine::ui::Button& replace = addButton(panel, row + suffix, "", {x, y}, {width, cellHeight});
  engine::ui::Text& text = labelOf(replace);
  text.setFontSize(16);
  column.replace = replace;
  column.text = text;
  // Half of both widths plus the gap places the "+" beside the first button. For the keyboard
  // column, 115 + (160 + 36) / 2 + 4 = 217: the first button ends at 195 and the "+" runs from 199
  // to 235.
  column.add = addButton(panel, row + suffix + "Add", "+", {x + (width + addWidth) / 2.0f + gap, y}, {addWidth, cellHeight});
  return column;
}

// A row per action, named "Binding<row index>": its name, its keyboard column ("Keys"), its
// controller column ("Pad") and its reset button ("Reset").
void addBindings(engine::SceneObject& panel) {
  constexpr float top = 130.0f;
  constexpr float rowHeight = 38.0f;
  auto& bindings = panel.addComponent<menus::BindingsPanel>();
  float y = top;
  for (const engine::InputAction action : engine::inputActions) {
    // The row is pushed at the end of the loop, so the size is still this row's index: the first
    // row is "Binding0" and its keyboard button "Binding0Keys".
    const std::string name = "Binding" + std::to_string(bindings.rows.size());
    // Across, a row runs: label -115 to 25, keyboard 35 to 235, controller 240 to 420, reset 428
    // to 498. The toggles end at -120 on the left and the panel at 500 on the right, so widening
    // one cell means moving the others.
    addText(panel, name + "Label", engine::InputBindings::label(action), {-45.0f, y}, {140.0f, 34.0f}, 18);
    menus::BindingsPanel::Row row;
    row.action = action;
    row.keyboard = addBindingColumn(panel, name, "Keys", 115.0f, 160.0f, y);
    row.controller = addBindingColumn(panel, name, "Pad", 310.0f, 140.0f, y);
    engine::ui::Button& reset = addButton(panel, name + "Reset", "Reset", {463.0f, y}, {70.0f, 34.0f});
    labelOf(reset).setFontSize(16);
    row.reset = reset;
    bindings.rows.push_back(std::move(row));
    y -= rowHeight;
  }
  // After the loop y is already one row below the last. Eight actions would put this button at 130
  // - 8 * 38 - 12 = -186, with its lower edge at -206 and the panel's at -220; a ninth would push
  // it over the edge.
  bindings.defaults = addButton(panel, "BindingDefaults", "Default keys", {295.0f, y - 12.0f}, {220.0f, 40.0f});
}

// The toggles are named after the mode each stores; their check mark is child 0 of their child 0.
void addControlsTab(engine::SceneObject& panel) {
  namespace keys = foundation::keys;
  auto& modes = panel.addComponent<race::ControlManager>();
  modes.automatic = addToggle(panel, keys::controlAutomatic, "Self-driving", {-300.0f, 70.0f}, toggleSize);
  modes.manul = addToggle(panel, keys::controlManual, "Manual", {-300.0f, 0.0f}, toggleSize);
  modes.Tilt = addToggle(panel, keys::controlTilt, "Tilt", {-300.0f, -70.0f}, toggleSize);
  addBindings(panel);
}

}  // namespace

engine::SceneObject& buildSettingsPanel(engine::Engine& engine, const std::string& name) {
  engine::SceneObject& root = engine.createTemplate(name);
  root.addComponent<engine::ui::RectTransform>().setSize(referenceScreenSize);
  root.addComponent<engine::ui::Canvas>().setSortingOrder(settingsPanelSortingOrder);
  addImage(root, "Shade", {0.0f, 0.0f}, referenceScreenSize).setColor(shadeColour);
  // Must sit on the root itself, because addSettingsPanel looks for it there on each copy and uses
  // the result unchecked.
  auto& settings = root.addComponent<menus::SettingController>();

  engine::SceneObject& display = addTabPanel(root, "display", "Display");
  addDisplayTab(display);
  engine::SceneObject& audio = addTabPanel(root, "audio", "Audio");
  addAudioTab(audio);
  engine::SceneObject& controls = addTabPanel(root, "controls", "Controls");
  addControlsTab(controls);
  settings.display = display;
  settings.audio = audio;
  settings.controls = controls;
  // Display alone stays active, so a copy starts out with one tab showing instead of three on top
  // of each other.
  audio.setActive(false);
  controls.setActive(false);

  // The tab and back buttons are children of the root, not of a tab, so they stay in place when a
  // tab is hidden.
  settings.DisplayTabButton = addButton(root, "DisplayTab", "Display", {-260.0f, 260.0f}, tabSize);
  settings.AudioTabButton = addButton(root, "AudioTab", "Audio", {0.0f, 260.0f}, tabSize);
  settings.ControlsTabButton = addButton(root, "ControlsTab", "Controls", {260.0f, 260.0f}, tabSize);
  settings.BackButton = addButton(root, "Back", "Back", {-500.0f, 310.0f}, {180.0f, 64.0f});

  auto& version = root.addComponent<menus::VersionText>();
  version.m_VersionText = addText(root, "Version", "", {440.0f, -330.0f}, {360.0f, 40.0f}, 22);
  return root;
}

menus::SettingController* addSettingsPanel(engine::Engine& engine, menus::SettingController::Placement placement,
                                           engine::Transform* parent) {
  const engine::SceneObject* original = kit::TemplateLibrary::find(settingsPanelTemplate);
  if (original == nullptr) return nullptr;
  engine::SceneObject& copy = engine.instantiate(*original, parent);
  if (placement != menus::SettingController::Placement::Overlay) copy.setName(settingsPanelTemplate);
  auto* settings = copy.getComponent<menus::SettingController>();
  // Set on the copy, not on the template, so one placement does not carry over to the next copy.
  settings->placement = placement;
  return settings;
}

}  // namespace content
