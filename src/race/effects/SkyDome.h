#pragma once
// The sky: a dome of bands round the main camera, pale at the horizon and deeper blue overhead,
// that moves with the camera so it is never reached. The renderer lights every mesh by the sun
// and draws one colour per mesh, so each band is a mesh of its own whose normals face the sun and
// whose colour is divided by the light it will get: it shows on screen as the colour asked for.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Color.h"

namespace engine {
class Engine;
class SceneObject;
}

namespace raceeffects {

struct SkyLook {
  engine::Color horizon{0.86f, 0.91f, 0.97f, 1.0f};
  engine::Color zenith{0.26f, 0.47f, 0.82f, 1.0f};
  float radius = 800.0f;  // inside the cameras' far plane
  int bands = 12;
};

class SkyDome final : public engine::Behaviour {
 public:
  void lateUpdate() override;  // follows the main camera

 private:
  // The camera followed, looked up again only when it stops being the main one: a search of every
  // object each frame cost more than the rest of the race together.
  engine::Ref<engine::Camera> followed_;
};

// Builds the dome at the scene's root for a sun shining along sunDirection with sunColor (colour
// times intensity).
engine::SceneObject& addSkyDome(engine::Engine& engine, glm::vec3 sunDirection, glm::vec3 sunColor, const SkyLook& look = {});

}  // namespace raceeffects
