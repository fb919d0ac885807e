#pragma once
// The race's minimap: a dot for every car of the race on a picture of the track drawn from its
// centre line, the player's dot larger, gold and on top; beside it the player's place among the
// cars. A car that leaves the race (a player gone from the room) loses its dot.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/media/Color.h"
#include "platform/kit/MapFit.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace race {

class MiniMap final : public engine::Behaviour {
 public:
  static constexpr float carDot = 12.0f;     // canvas units across
  static constexpr float playerDot = 18.0f;
  static inline const engine::Color carColour{0.92f, 0.25f, 0.2f, 1.0f};
  static inline const engine::Color playerColour{1.0f, 0.8f, 0.15f, 1.0f};

  kit::MapFit fit;  // how the track lies on the picture
  engine::Ref<engine::ui::RectTransform> map;  // the picture; the dots are its children
  engine::Ref<engine::ui::Text> placeText;     // "P 2/4", empty before the race has places

  // Where a point of the world shows on the picture, in canvas units from its centre (y up).
  glm::vec2 onMap(glm::vec3 world) const;
  // The dots in the order of the race's cars (hidden ones belong to cars that are gone).
  const std::vector<engine::Ref<engine::ui::Image>>& dots() const noexcept { return dots_; }

  void lateUpdate() override;

 private:
  engine::ui::Image& dot(std::size_t index);

  std::vector<engine::Ref<engine::ui::Image>> dots_;
};

// "P 2/4" for a place among a number of cars; empty while the place is unknown (0).
std::string placeLine(int place, int cars);

}  // namespace race
