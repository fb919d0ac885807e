#include <string>
#include <vector>

#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace cityrace::hud {
namespace {

const glm::vec2 symbolSize{96.0f, 96.0f};
constexpr float reelSpacing = 106.0f;

struct Symbol {
  engine::Ref<engine::ui::Button> RaceHud::*handle;
  const char* name;
  const char* label;
  const char* icon;
};

// The power reel's three reels; each holds a lightning bolt, so a bolt comes up more often than
// any other power.
const std::vector<std::vector<Symbol>> reels{
    {{&RaceHud::LightBolt, "LightBolt", "BOLT", "power_bolt"},
     {&RaceHud::MissileFire, "MissileFire", "MISSILE", "power_missile"},
     {&RaceHud::Nos, "Nos", "NITRO", "power_nitro"}},
    {{&RaceHud::LightBolt1, "LightBolt1", "BOLT", "power_bolt"},
     {&RaceHud::shield, "shield", "SHIELD", "power_shield"},
     {&RaceHud::oilSpillButton, "oilSpillButton", "OIL", "power_oil"}},
    {{&RaceHud::LightBolt2, "LightBolt2", "BOLT", "power_bolt"}, {&RaceHud::Gosht, "Gosht", "GHOST", "power_ghost"}},
};

}  // namespace

void addWeapons(engine::SceneObject& display, RaceHud& handles) {
  handles.BulletFire = addHudButton(display, "BulletFire", "FIRE", {1.0f, 0.5f}, {-16.0f, 0.0f}, {130.0f, 100.0f}, colours::weapon);
  addIcon(*handles.BulletFire.get(), "weapon_fire");

  // The reel panel: child 0 the window the reels turn in (its height is the visible row), child 1
  // the sign shown while a power is in use. Shown by a prize box.
  engine::SceneObject& reel = addPane(display, foundation::objectNames::PowerReel, {1.0f, 0.5f}, {-160.0f, 0.0f},
                                      {340.0f, 120.0f});
  engine::SceneObject& window = content::addPanel(reel, "Window", {0.0f, 0.0f}, {330.0f, symbolSize.y});
  for (std::size_t i = 0; i < reels.size(); ++i) {
    const float x = (static_cast<float>(i) - 1.0f) * reelSpacing;
    engine::SceneObject& strip = content::addPanel(window, "Reel " + std::to_string(i), {x, 0.0f}, symbolSize);
    for (const Symbol& symbol : reels[i]) {
      engine::ui::Button& button =
          addHudButton(strip, symbol.name, symbol.label, {0.5f, 0.5f}, {0.0f, 0.0f}, symbolSize, colours::weapon);
      addIcon(button, symbol.icon);
      handles.*symbol.handle = button;
    }
  }
  engine::SceneObject& inUse = addPane(reel, "InUse", {0.5f, 1.0f}, {0.0f, 30.0f}, {160.0f, 30.0f}, colours::shade);
  addLabel(inUse, "Text", "IN USE", {0.0f, 0.0f}, {150.0f, 28.0f}, 20, colours::accent);
  inUse.setActive(false);
  handles.missileNotificationText =
      addLabel(handles.MissileFire->sceneObject(), "Count", "4", {32.0f, 32.0f}, {30.0f, 30.0f}, 22, colours::accent);
  reel.setActive(false);
  handles.powerReel = reel;
}

}  // namespace cityrace::hud
