#pragma once
// What a mesh collider collides with: the engine's shared mesh (a mesh filter's, say), followed
// through its revisions so that an edited mesh (a dent) is collided with as it now is; or
// triangles made for physics alone. Either assigns to the same field.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/engine/media/Mesh.h"
#include "platform/physics/PhysicsTypes.h"

namespace physics {

class MeshSource {
 public:
  MeshSource() = default;
  // From a pointer to either kind, const or not, so that plain assignment works.
  template <class T>
    requires std::is_same_v<std::remove_const_t<T>, CollisionMesh> || std::is_same_v<std::remove_const_t<T>, engine::Mesh>
  MeshSource(std::shared_ptr<T> source) {  // NOLINT: implicit on purpose
    if constexpr (std::is_same_v<std::remove_const_t<T>, CollisionMesh>) {
      triangles_ = std::move(source);
    } else {
      mesh_ = std::move(source);
    }
  }

  const engine::Mesh* mesh() const { return mesh_.get(); }
  explicit operator bool() const { return mesh_ || triangles_; }

  // The triangles as of now; copied from the engine's mesh again only after it changed.
  std::shared_ptr<const CollisionMesh> triangles() const;

 private:
  std::shared_ptr<const engine::Mesh> mesh_;
  mutable std::shared_ptr<const CollisionMesh> triangles_;
  mutable std::uint64_t copiedRevision_ = 0;
};

}  // namespace physics
