/*
 * Keeps one GPU copy per engine mesh, keyed by the mesh's address. get creates the copy or
 * refreshes it when the revision differs, and collect frees those whose mesh has expired. All of
 * it, the destructor included, makes OpenGL calls, so the context must be current throughout the
 * cache's life.
 */
#include "platform/frontend/MeshCache.h"

#include <vector>

#include "platform/frontend/Gl.h"

namespace frontend {

namespace {

struct Vertex {
  float position[3];
  float normal[3];
};

// Vertex arrays made by game code may come without normals; smooth ones are made for drawing.
std::vector<Vertex> interleave(const engine::Mesh& mesh) {
  const engine::Mesh* withNormals = &mesh;
  engine::Mesh computed;
  // The mesh is const, so missing normals are computed on a copy; the copy is made only when the
  // counts differ.
  if (mesh.normals().size() != mesh.vertexCount()) {
    computed = mesh;
    computed.recalculateNormals();
    withNormals = &computed;
  }
  std::vector<Vertex> vertices(mesh.vertexCount());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const glm::vec3 p = withNormals->vertices()[i];
    const glm::vec3 n = withNormals->normals()[i];
    vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}};
  }
  return vertices;
}

void upload(GpuMesh& gpu, const engine::Mesh& mesh) {
  const std::vector<Vertex> vertices = interleave(mesh);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_DYNAMIC_DRAW);
  // The vertex array remembers the element buffer binding, so it must be bound first and unbound
  // before anything else binds an index buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
               mesh.triangles().data(), GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  // Each vertex takes 24 bytes: position at offset 0, normal at offset 12.
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glBindVertexArray(0);
  gpu.indexCount = static_cast<int>(mesh.triangles().size());
  gpu.runs = splitIntoRuns(mesh.vertices(), mesh.triangles());
  // Recording the revision is what stops get from uploading again on the next call.
  gpu.revision = mesh.revision();
}

void release(const GpuMesh& gpu) {
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  glDeleteVertexArrays(1, &gpu.vertexArray);
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [key, gpu] : meshes_) release(gpu);
}

const GpuMesh& MeshCache::get(const engine::MeshPtr& mesh) {
  auto [it, added] = meshes_.try_emplace(mesh.get());
  GpuMesh& gpu = it->second;
  // A new mesh may sit at the address of one that died: the weak handle tells them apart.
  if (!added && gpu.source.lock() != mesh) {
    // The old buffers are freed before the entry is reset, as their names would be lost otherwise;
    // the entry then counts as new.
    release(gpu);
    gpu = GpuMesh{};
    added = true;
  }
  if (added) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    gpu.source = mesh;
    upload(gpu, *mesh);
  } else if (gpu.revision != mesh->revision()) {
    upload(gpu, *mesh);
  }
  return gpu;
}

// Compares no addresses: an expired weak handle alone shows that the mesh is gone.
void MeshCache::collect() {
  std::erase_if(meshes_, [](const auto& entry) {
    if (!entry.second.source.expired()) return false;
    release(entry.second);
    return true;
  });
}

}  // namespace frontend
