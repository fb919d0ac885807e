#pragma once
// GPU copies of the engine's meshes: uploaded on first use, uploaded again when a mesh's revision
// changes (dents), freed once the mesh itself is gone.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/media/Mesh.h"
#include "platform/frontend/MeshRuns.h"

namespace frontend {

struct GpuMesh {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
  std::vector<IndexRun> runs;  // for drawing only the parts of a big mesh a camera may see
  std::uint64_t revision = 0;
  std::weak_ptr<engine::Mesh> source;
};

class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // Ready to draw with glDrawElements (indices are 32-bit).
  const GpuMesh& get(const engine::MeshPtr& mesh);
  // Frees the copies of meshes that no longer exist.
  void collect();
  std::size_t size() const noexcept { return meshes_.size(); }

 private:
  std::unordered_map<const engine::Mesh*, GpuMesh> meshes_;
};

}  // namespace frontend
