#pragma once
// Ready-made meshes with the triangles left out that a placed prop never shows: the bottom of a
// box standing on the ground, the sides of a slab as thin as a leaf, the lower half of a mound
// sunk in the sand. Fewer triangles cost less to draw; the picture stays.
#include <functional>
#include <initializer_list>

#include <glm/vec3.hpp>

#include "platform/engine/media/Mesh.h"

namespace kit {

// A triangle's corners, in the order of the mesh.
using FaceTest = std::function<bool(glm::vec3 a, glm::vec3 b, glm::vec3 c)>;

// A copy of `mesh` without the triangles `drop` picks, keeping only the vertices still used.
engine::MeshPtr withoutFaces(const engine::Mesh& mesh, const FaceTest& drop);

// Picks the triangles whose front faces along one of `directions` (within a degree or so).
FaceTest frontsAlongAnyOf(std::initializer_list<glm::vec3> directions);
// Picks the triangles whose front faces along none of `directions`.
FaceTest frontsAlongNoneOf(std::initializer_list<glm::vec3> directions);
// Picks the triangles wholly below the height `y`.
FaceTest below(float y);

// Which faces of a unit box (one metre each way, centred) a placed box can show.
enum class BoxFaces {
  All,
  Standing,    // not its bottom, which rests on the ground
  Top,         // a flat thing lying on the ground
  Front,       // a strip on a wall (+z), its edges too thin to see
  TopAndUnder,  // a slab as thin as a leaf
  Sides         // a band round a wall: its top and under are ledges thinner than a pixel
};
const engine::MeshPtr& unitBox(BoxFaces faces);

}  // namespace kit
