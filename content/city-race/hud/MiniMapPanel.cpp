#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "content/pictures/TrackMaps.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PictureLibrary.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "race/hud/MiniMap.h"

namespace cityrace::hud {
namespace {

constexpr float mapSize = 180.0f;
// Right of the screen under the places pane, clear of the weapon button.
const glm::vec2 mapOffset{-150.0f, -300.0f};

// The picture is drawn the first time a window shows it, once per track for the program's life.
std::string mapPicture(const RaceHudSetup& setup) {
  const std::string name = "minimap/" + setup.mapName;
  auto& library = engine::ui::PictureLibrary::shared();
  if (!library.knows(name)) {
    library.add(name, [name, line = setup.centreLine] { return content::pictures::drawMiniMap(line, name); });
  }
  return name;
}

}  // namespace

engine::SceneObject& addMiniMap(engine::SceneObject& display, const RaceHudSetup& setup) {
  engine::ui::Image& picture = content::addImage(display, "MiniMap", {0.0f, 0.0f}, {mapSize, mapSize});
  pin(picture.sceneObject(), {1.0f, 1.0f}, mapOffset);
  picture.setSprite(engine::ui::Sprite::named(mapPicture(setup)));
  picture.setRaycastTarget(false);
  auto& minimap = picture.sceneObject().addComponent<race::MiniMap>();
  minimap.fit = kit::MapFit::around(kit::MapFit::groundOf(setup.centreLine), static_cast<float>(content::pictures::mapSide),
                                    content::pictures::mapMargin);
  minimap.map = *picture.getComponent<engine::ui::RectTransform>();
  minimap.placeText = addLabel(picture.sceneObject(), "Place", "", {-50.0f, 72.0f}, {80.0f, 30.0f}, 22, colours::accent);
  // The countdown shows it as it starts; it appears with the display.
  picture.sceneObject().setActive(false);
  return picture.sceneObject();
}

}  // namespace cityrace::hud
