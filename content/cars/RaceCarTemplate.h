#pragma once
// Builds one garage car's race template in the engine's template store, named like the car.
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace garagecars {

struct GarageCarData;

engine::SceneObject& buildRaceCarTemplate(engine::Engine& engine, const GarageCarData& data);

}  // namespace garagecars
