/*
 * Scrolls the child symbols down in world space while spin is set, and deals them to rows around
 * the parent when RandomPosition is called. RandomPosition leaves spin alone, so the caller must
 * clear it or the next update scrolls the symbols off their rows.
 */
#include "arcade/pickups/Reel.h"

#include <vector>

#include "platform/engine/Engine.h"

namespace arcade {

void Reel::awake() {
  spin = false;
  speed = 1000;
}

void Reel::update() {
  if (!spin) return;
  const float drop = static_cast<float>(speed) * engine().time().smoothDeltaTime();
  for (engine::Transform* symbol : transform().children()) {
    glm::vec3 position = symbol->position();
    position.y -= drop;
    // Adding a fixed height keeps the overshoot, and with it the spacing: a symbol at 5 that drops
    // 16 reaches -11 and goes to 789.
    if (position.y <= 0.0f) position.y += wrapHeight;
    symbol->setPosition(position);
  }
}

void Reel::RandomPosition() {
  const engine::Transform* row = transform().parent();
  if (row == nullptr) {
    engine().log().warning("Reel " + name() + " has no parent rectangle; its symbols stay where they are");
    return;
  }
  const float visibleRow = row->position().y;
  std::vector<float> free(rowOffsets.begin(), rowOffsets.end());
  for (engine::Transform* symbol : transform().children()) {
    if (free.empty()) {
      // Eight rows, eight symbols at most: the rest keep their place rather than share a row.
      engine().log().warning("Reel " + name() + " has more than 8 symbols; the rest stay where they are");
      return;
    }
    const auto drawn = free.begin() + engine().random().range(0, static_cast<int>(free.size()));
    glm::vec3 position = symbol->position();
    position.y = visibleRow + *drawn;
    symbol->setPosition(position);
    free.erase(drawn);
  }
}

}  // namespace arcade
