#pragma once
// Ready-made meshes centred on the origin (y up), with outward normals and texture coordinates.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/media/Mesh.h"

namespace engine::meshes {

MeshPtr box(glm::vec3 size = {1.0f, 1.0f, 1.0f});
// Around the y axis; segments is at least 3.
MeshPtr cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// Flat in x/z facing +y, size x size, divided into cells x cells quads (at least 1).
MeshPtr plane(float size = 10.0f, int cells = 10);
// segments around (at least 3), rings from pole to pole (at least 2).
MeshPtr sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// A flat road of the given width along a centre line (at least two points, in x/z; y kept), facing
// up; texture v runs along the length in metres. closed joins the last point to the first.
// Throws std::invalid_argument for fewer than two points or a width that is not positive.
MeshPtr roadStrip(const std::vector<glm::vec3>& centreLine, float width, bool closed = false);

}  // namespace engine::meshes
