// The power reel's machine: the slot machine on the panel, a reel on each strip of its window.
// The machine stays off until a prize box switches it on.
#include "arcade/pickups/Reel.h"
#include "arcade/pickups/Slots.h"
#include "content/city-race/arcade/ArcadeParts.h"
#include "content/city-race/hud/RaceHud.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace cityrace::arcadeparts {

void fitPowerReel(const RaceHud& hud) {
  engine::SceneObject* panel = hud.powerReel.get();
  if (panel == nullptr) return;
  auto& slots = panel->addComponent<arcade::Slots>();
  slots.setEnabled(false);
  if (engine::Transform* window = panel->transform().find("Window")) {
    for (engine::Transform* strip : window->children()) {
      slots.reel.emplace_back(strip->sceneObject().addComponent<arcade::Reel>());
    }
  }
}

}  // namespace cityrace::arcadeparts
