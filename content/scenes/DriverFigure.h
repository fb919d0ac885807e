#pragma once
// A simple driver: a torso, arms and a head with a cap over a skeleton root named
// "mixamorig:Hips" (the pelvis), each a child of the figure's root with its own renderer. Seated, the
// legs are left out (they are in the car); standing, they are under the hips.
#include <string>

#include "platform/engine/media/Color.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

enum class Pose { Seated, Standing };

engine::SceneObject& addDriverFigure(engine::Engine& engine, engine::Transform* parent, std::string name,
                                     engine::Color suit, Pose pose);

}  // namespace content
