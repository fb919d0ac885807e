/*
 * Serves collision triangles, caching a copy of an engine mesh until its revision changes.
 */
#include "platform/physics/MeshSource.h"

namespace physics {

std::shared_ptr<const CollisionMesh> MeshSource::triangles() const {
  if (!mesh_) return triangles_;
  if (!triangles_ || copiedRevision_ != mesh_->revision()) {
    auto copy = std::make_shared<CollisionMesh>();
    copy->vertices = mesh_->vertices();
    copy->indices = mesh_->triangles();
    // A new object replaces the old, so holders of earlier triangles keep them unchanged.
    triangles_ = std::move(copy);
    copiedRevision_ = mesh_->revision();
  }
  return triangles_;
}

}  // namespace physics
