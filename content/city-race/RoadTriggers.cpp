/*
 * Builds two kinds of child object at a place on the track, leaving the caller to add behaviour to
 * the object returned.
 */
#include "content/city-race/RoadTriggers.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace cityrace {

engine::SceneObject& addRoadTrigger(engine::Engine& engine, engine::Transform& place, const std::string& name,
                                    float roadWidth, float depth) {
  engine::SceneObject& zone = engine.createObject(name, &place);
  auto& box = zone.addComponent<physics::BoxCollider>();
  box.isTrigger = true;
  // A road 8 wide gives a box 14 across, 3 to spare on each side.
  box.size = {roadWidth + 2.0f * triggerMargin, triggerHeight, depth};
  // Lifted by half its height so the box stands on the place's ground instead of being half sunk
  // in it.
  box.center = {0.0f, 0.5f * triggerHeight, 0.0f};
  return zone;
}

engine::SceneObject& addRoadside(engine::Engine& engine, engine::Transform& place, const std::string& name,
                                 float roadWidth, float beyondEdge) {
  engine::SceneObject& object = engine.createObject(name, &place);
  const float side = beyondEdge < 0.0f ? -1.0f : 1.0f;
  // Measured from the centre line: width 8 and -1.5 give x = -5.5. Zero counts as the right edge.
  object.transform().setLocalPosition({side * (0.5f * roadWidth + std::abs(beyondEdge)), 0.0f, 0.0f});
  // Turned round to face the cars that come along the road.
  object.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  return object;
}

}  // namespace cityrace
