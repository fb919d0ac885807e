/*
 * Builds the pause button and its pop-up, and wires most of the pop-up's buttons to the
 * race::ResumeController. The pop-up layer starts hidden and holds two dialogs: the main one and a
 * question about leaving, which has its own inactive state. Handlers that show or hide something
 * are given that object through bindTo. The clicks of the pause button and the close button are
 * left to the caller, who finds both in the handles. The window pause menu uses bindSettingsButton
 * too, so both menus open the same settings template.
 */
#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/TemplateLibrary.h"
#include "race/hud/ResumeController.h"

namespace cityrace::hud {
namespace {

constexpr const char* settingsPanelTemplate = "SettingsPanel";
const glm::vec2 popupButtonSize{360.0f, 64.0f};

// Binds a click to a handler that takes the given object.
void bindTo(const engine::Ref<engine::ui::Button>& button, race::ResumeController& handlers,
            void (race::ResumeController::*handler)(engine::SceneObject&), engine::SceneObject& target) {
  // The panel is kept as a Ref and resolved at the click, so a press does nothing once the Ref no
  // longer yields an object. A plain reference in the capture could outlive its panel.
  engine::ui::bindClick(button, handlers, [handler, panel = engine::Ref<engine::SceneObject>(target)](race::ResumeController& live) {
    if (engine::SceneObject* shown = panel.get()) (live.*handler)(*shown);
  });
}

engine::SceneObject& addDialog(engine::SceneObject& parent, const char* name, const char* title, glm::vec2 size) {
  engine::ui::Image& pane = content::addImage(parent, name, {0.0f, 0.0f}, size);
  content::theme::apply(pane, content::theme::Kind::Panel);
  addLabel(pane.sceneObject(), "Title", title, {0.0f, size.y / 2.0f - 44.0f}, {size.x - 80.0f, 60.0f}, 36, colours::accent);
  return pane.sceneObject();
}

}  // namespace

void bindSettingsButton(const engine::Ref<engine::ui::Button>& button, race::ResumeController& handlers) {
  engine::ui::bindClick(button, handlers, [](race::ResumeController& live) {
    // The template is looked up by name at each click, not while the menu is built. If the library
    // has none of that name, the press has no effect.
    if (const engine::SceneObject* panel = kit::TemplateLibrary::find(settingsPanelTemplate)) live.OnSetting(*panel);
  });
}

void addPausePopup(engine::SceneObject& display, race::ResumeController& handlers, RaceHud& handles) {
  engine::ui::Button& pause = addHudButton(display, "PauseButton", "II", {1.0f, 1.0f}, {-16.0f, -16.0f}, {84.0f, 90.0f},
                                           colours::tool);
  handles.pauseButton = pause;
  handles.Playbutton = pause.sceneObject();
  handles.playIcon = engine::ui::Sprite::named("icon_play");
  handles.pauseIcon = engine::ui::Sprite::named("icon_pause");
  pause.getComponent<engine::ui::Image>()->setSprite(handles.pauseIcon);
  // The icon is the whole button, drawn on its own plate.
  pause.getComponent<engine::ui::Image>()->setColor(engine::colors::white);
  pause.getComponent<engine::ui::Image>()->setShape({});
  // The caption "II" would be drawn together with the icon, so it is made transparent. The
  // button's object and its child "Text" stay as they were built.
  if (auto* label = pause.sceneObject().transform().find("Text")) {
    label->sceneObject().getComponent<engine::ui::Text>()->setColor(engine::colors::clear);
  }
  // The controller gets the same button object and pause icon as the handles, so the resume
  // handlers and the car spawner work on one button.
  handlers.pauseButton = pause.sceneObject();
  handlers.PauseIcon = handles.pauseIcon;

  // Over the whole display, so that nothing of the race below takes a tap while it is shown.
  engine::SceneObject& popup = addLayer(display, "PausePopup", false);
  popup.addComponent<engine::ui::Image>().setColor(colours::shade);
  handles.pausePopup = popup;
  engine::SceneObject& dialog = addDialog(popup, "Dialog", "PAUSED", {460.0f, 380.0f});
  handles.resumeButton = content::addButton(dialog, "Resume", "RESUME", {0.0f, 70.0f}, popupButtonSize);
  bindTo(handles.resumeButton, handlers, &race::ResumeController::OnResume, popup);
  engine::Ref<engine::ui::Button> settings = content::addButton(dialog, "Settings", "SETTINGS", {0.0f, -10.0f}, popupButtonSize);
  bindSettingsButton(settings, handlers);
  engine::Ref<engine::ui::Button> leave = content::addButton(dialog, "LeaveRace", "LEAVE RACE", {0.0f, -90.0f}, popupButtonSize);
  // Centred at 190, 150 and 56 wide, the button ends at 218 and 178, which is 12 inside the right
  // and top edges of the 460 by 380 dialog.
  handles.pausePopupClose = content::addButton(dialog, "Close", "X", {190.0f, 150.0f}, {56.0f, 56.0f});

  engine::SceneObject& confirm = addDialog(popup, "LeaveConfirm", "LEAVE THE RACE?", {460.0f, 240.0f});
  bindTo(content::addButton(confirm, "Yes", "YES", {-100.0f, -40.0f}, {160.0f, 64.0f}), handlers,
         &race::ResumeController::OnLeaveYes, confirm);
  bindTo(content::addButton(confirm, "No", "NO", {100.0f, -40.0f}, {160.0f, 64.0f}), handlers,
         &race::ResumeController::OnLeaveNo, confirm);
  confirm.setActive(false);
  // Bound only here, although the button is made with the main dialog's others: its handler takes
  // the confirm dialog, which has to exist first. Yes and No are given that same dialog, while
  // Resume is given the whole pop-up.
  bindTo(leave, handlers, &race::ResumeController::OnLeaveRace, confirm);
}

}  // namespace cityrace::hud
