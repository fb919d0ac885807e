/*
 * Builds the guides out of plain boxes: gates, an arrow board and the barriers of the starting
 * grid. They share addBlock, which stands a box on a given ground point and adds a collider only
 * on request. The functions return the object that holds the boxes, so a caller can show or hide a
 * whole guide at once.
 */
#include "content/city-race/LapGuides.h"

#include <glm/geometric.hpp>

#include "content/city-race/RoadTriggers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/TrackPath.h"
#include "platform/physics/BoxCollider.h"

namespace cityrace {
namespace {

constexpr float postHeight = 6.0f;
constexpr float bannerHeight = 1.2f;
constexpr float barrierHeight = 0.8f;

// A box of that size standing on the ground at `at` (the object's space), solid when asked.
engine::SceneObject& addBlock(engine::Engine& engine, engine::Transform& parent, const char* name, glm::vec3 at,
                              glm::vec3 size, engine::Color color, bool solid) {
  engine::SceneObject& block =
      kit::meshChild(engine, parent, name, engine::meshes::box(size), kit::plainMaterial(name, color, 0.3f));
  // A box is centred on its origin, so it is raised by half its height; `at` therefore means the
  // middle of its underside.
  block.transform().setLocalPosition(at + glm::vec3{0.0f, 0.5f * size.y, 0.0f});
  if (solid) block.addComponent<physics::BoxCollider>().size = size;
  return block;
}

}  // namespace

engine::SceneObject& addGate(engine::Engine& engine, engine::Transform& place, const char* name, float roadWidth,
                             engine::Color color) {
  engine::SceneObject& gate = engine.createObject(name, &place);
  // Half of this span puts each post's centre triggerMargin beyond the road's edge.
  const float span = roadWidth + 2.0f * triggerMargin;
  for (const float side : {-0.5f, 0.5f}) {
    addBlock(engine, gate.transform(), "Post", {side * span, 0.0f, 0.0f}, {0.6f, postHeight, 0.6f}, color, true);
  }
  // The banner's underside is at 6.0 - 1.2 = 4.8 m and its top is level with the posts. It is not
  // solid.
  addBlock(engine, gate.transform(), "Banner", {0.0f, postHeight - bannerHeight, 0.0f}, {span, bannerHeight, 0.3f},
           color, false);
  return gate;
}

engine::SceneObject& addArrowBoard(engine::Engine& engine, engine::Transform& place, float roadWidth, float ahead) {
  engine::SceneObject& board = addRoadside(engine, place, "FirstArrow", roadWidth, 1.5f);
  // Added to the position addRoadside gave, so that the sideways offset is kept.
  board.transform().setLocalPosition(board.transform().localPosition() + glm::vec3{0.0f, 0.0f, ahead});
  addBlock(engine, board.transform(), "Board", {0.0f, 0.8f, 0.0f}, {2.4f, 1.2f, 0.15f}, {0.08f, 0.1f, 0.45f, 1.0f},
           false);
  // The chevron: two bars leaning the way the road goes (to the board's left, seen from a car).
  for (const float tilt : {35.0f, -35.0f}) {
    // The board is 0.15 deep, so its face is at z -0.075; a bar 0.05 deep centred at -0.1 lies
    // right against it.
    engine::SceneObject& bar = addBlock(engine, board.transform(), "Chevron", {0.0f, 0.85f, -0.1f},
                                        {0.9f, 0.18f, 0.05f}, {1.0f, 1.0f, 1.0f, 1.0f}, false);
    bar.transform().setLocalPosition(bar.transform().localPosition() + glm::vec3{0.0f, tilt > 0.0f ? 0.22f : -0.22f, 0.0f});
    bar.transform().setLocalEulerAngles({0.0f, 0.0f, tilt});
  }
  return board;
}

engine::SceneObject& addGridBarriers(engine::Engine& engine, engine::Transform& root, const kit::TrackPath& path,
                                     const std::vector<engine::Transform*>& grid, float roadWidth) {
  engine::SceneObject& barriers = engine.createObject("GridBarriers", &root);
  // With no slots the caller still gets a valid, empty object.
  if (grid.empty()) return barriers;
  // Projecting puts both ends on the path, whatever sideways offset the slots have.
  const glm::vec3 front = path.project(grid.front()->position()).point;
  const glm::vec3 back = path.project(grid.back()->position()).point;
  const glm::vec3 along = front - back;
  // The extra 6 m leave 3 m beyond either end: slots 24 m apart get 30 m barriers.
  const float length = glm::length(along) + 6.0f;
  barriers.transform().setPosition(0.5f * (front + back));
  // A single slot gives no direction, so the object's rotation is left as it was.
  if (glm::length(along) > 0.1f) barriers.transform().lookAt(front);
  for (const float side : {-1.0f, 1.0f}) {
    addBlock(engine, barriers.transform(), side < 0.0f ? "Left" : "Right", {side * (0.5f * roadWidth + 1.0f), 0.0f, 0.0f},
             {0.5f, barrierHeight, length}, {0.85f, 0.12f, 0.1f, 1.0f}, true);
  }
  return barriers;
}

}  // namespace cityrace
