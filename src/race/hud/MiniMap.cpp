/*
 * After the frame's updates, places one dot per car on the track picture and writes the player's
 * place. Dots are pooled by index in the race's car list: dot() creates missing ones, and surplus
 * ones are hidden for reuse. Nothing happens without a race or a picture.
 */
#include "race/hud/MiniMap.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"

namespace race {

std::string placeLine(int place, int cars) {
  if (place <= 0 || cars <= 0) return {};
  return "P " + std::to_string(place) + "/" + std::to_string(cars);
}

glm::vec2 MiniMap::onMap(glm::vec3 world) const {
  const engine::ui::RectTransform* picture = map.get();
  if (picture == nullptr) return {0.0f, 0.0f};
  // The pixel becomes a share of the picture's side, measured from the top left corner.
  const glm::vec2 pixel = fit.pixelAt(world) / fit.side();
  // Moves the origin to the centre and turns y upwards: share (0.75, 0.25) on a 200 by 200 picture
  // gives (50, 50).
  return glm::vec2(pixel.x - 0.5f, 0.5f - pixel.y) * picture->sizeDelta();
}

engine::ui::Image& MiniMap::dot(std::size_t index) {
  // Needs map to be set, as lateUpdate has checked, because new dots become its children.
  while (dots_.size() <= index) {
    engine::SceneObject& object = engine().createObject("Car" + std::to_string(dots_.size()), &map->transform());
    object.addComponent<engine::ui::RectTransform>();
    auto& image = object.addComponent<engine::ui::Image>();
    image.setRaycastTarget(false);
    dots_.emplace_back(image);
  }
  return *dots_[index];
}

void MiniMap::lateUpdate() {
  const kit::RaceState* race = kit::currentRace();
  if (race == nullptr || !map) return;
  const std::vector<engine::Ref<kit::CarController>> cars = race->allCars();
  const kit::CarController* player = race->playerCar().get();
  int playerPlace = 0;
  engine::ui::Image* playersDot = nullptr;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    engine::ui::Image& image = dot(i);
    const kit::CarController* car = cars[i].get();
    // An empty entry keeps its slot with the dot hidden, so later cars keep their indices.
    image.sceneObject().setActive(car != nullptr);
    if (car == nullptr) continue;
    // Empty cars were skipped above, so without a player car nothing matches, the place stays 0
    // and the text goes blank.
    const bool mine = car == player;
    if (mine) {
      playerPlace = car->positioning().racePosition();
      playersDot = &image;
    }
    const float size = mine ? playerDot : carDot;
    auto& rect = *image.getComponent<engine::ui::RectTransform>();
    rect.setSizeDelta({size, size});
    rect.setAnchoredPosition(onMap(car->transform().position()));
    image.setColor(mine ? playerColour : carColour);
    engine::ui::ImageShape round;
    // Half the size as corner radius makes the square a circle, 9 for the player's 18.
    round.cornerRadius = size * 0.5f;
    round.outline = {0.0f, 0.0f, 0.0f, 0.8f};
    round.outlineWidth = 2.0f;
    image.setShape(round);
  }
  // Drawn last, over the others.
  if (playersDot != nullptr) playersDot->transform().setSiblingIndex(map->transform().childCount() - 1);
  for (std::size_t i = cars.size(); i < dots_.size(); ++i) {
    if (engine::ui::Image* extra = dots_[i].get()) extra->sceneObject().setActive(false);
  }
  if (engine::ui::Text* text = placeText.get()) text->setText(placeLine(playerPlace, static_cast<int>(cars.size())));
}

}  // namespace race
