#pragma once
// The drawn parts of a kit car besides its painted body: a glasshouse on the body and, on every
// wheel's model (which the car controller poses where the physics wheel is each frame), a tyre and
// a hub with a spoke, so that turning and rolling wheels show.
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
namespace kit {
struct CarSpec;
}

namespace kitrace {

void dressCar(engine::Engine& engine, engine::SceneObject& car, const kit::CarSpec& rule);

}  // namespace kitrace
