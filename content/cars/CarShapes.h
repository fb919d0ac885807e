#pragma once
// The shapes garage cars are drawn with, gathered into mesh batches: blocks (a box whose top face
// may be narrower, shorter or moved along the car, which makes wedges, glasshouses and ramps) and
// cylinders (tyres, pipes, barrels).
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/kit/MeshBatch.h"

namespace garagecars {

struct Block {
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};  // the bottom face's width (x) and length (z), and the height (y)
  float topWidth = -1.0f;   // negative: as the bottom
  float topLength = -1.0f;  // negative: as the bottom
  float topShift = 0.0f;    // the top face's centre moved forward (+z) by this much
};

enum class Axis { X, Y, Z };

struct Cylinder {
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float length = 1.0f;
  Axis axis = Axis::X;
};

// Flat-shaded, each face lit on its outer side; `placement` moves the whole shape.
void addBlock(kit::MeshBatch& batch, const Block& block, const glm::mat4& placement = glm::mat4(1.0f));
// A square pyramid lying along the car: its base (width wide) at `base`, its point `length` ahead
// (behind, when negative).
void addPoint(kit::MeshBatch& batch, glm::vec3 base, float width, float length);
void addCylinder(kit::MeshBatch& batch, const Cylinder& cylinder, const glm::mat4& placement = glm::mat4(1.0f));

}  // namespace garagecars
