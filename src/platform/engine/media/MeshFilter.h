#pragma once
// Says which mesh a scene object shows (its mesh renderer draws it).
#include "platform/engine/Component.h"
#include "platform/engine/media/InstancedAsset.h"
#include "platform/engine/media/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  const MeshPtr& sharedMesh() const noexcept { return mesh_.shared(); }
  void setSharedMesh(MeshPtr mesh) { mesh_.setShared(std::move(mesh)); }
  // This object's own copy of the mesh (made on first use), for edits that must not reach the other
  // users of the shared mesh; nullptr without a mesh.
  Mesh* mesh() { return mesh_.instance(); }

 private:
  InstancedAsset<Mesh> mesh_;
};

}  // namespace engine
