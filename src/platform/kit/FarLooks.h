#pragma once
// Scenery that needs less detail far from the camera. Each entry is a shown mesh with a near and
// a far version: the near one while the main camera is within the reach of the mesh's bounds, the
// far one beyond it (none: the mesh is hidden there). One behaviour for a whole set of meshes, so
// the camera is looked up once a frame, not once a mesh.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Mesh.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"

namespace kit {

class FarLooks final : public engine::Behaviour {
 public:
  // Past this many metres from its bounds a prop a hand across is under a pixel or two wide.
  static constexpr float defaultReach = 250.0f;
  float reach = defaultReach;

  // `shown` shows `nearMesh` now; its bounds, in the space of this behaviour's object, decide.
  void add(engine::SceneObject& shown, engine::MeshPtr nearMesh, engine::MeshPtr farMesh);
  std::size_t size() const noexcept { return entries_.size(); }
  void lateUpdate() override;

 private:
  struct Entry {
    engine::Ref<engine::MeshFilter> filter;
    engine::Ref<engine::MeshRenderer> renderer;
    engine::MeshPtr nearMesh, farMesh;
    bool far = false;
  };
  void show(Entry& entry, bool far) const;

  std::vector<Entry> entries_;
  engine::Ref<engine::Camera> followed_;  // looked up again only when it stops being the main one
};

}  // namespace kit
