/*
 * Resolves a slash-separated path to a scene object by a depth-first search that backtracks. The
 * path is cut into segments, each root whose name equals the first segment is tried in order, and
 * descend follows the remaining segments through the child transforms. The segments are views into
 * the caller's path, so they are valid only while that text lives.
 */
#include "platform/console/ObjectPath.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace console {

namespace {

std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    // Empty segments are kept: "a//b" gives "a", "" and "b", and a trailing slash adds an empty
    // segment that matches only a child with an empty name.
    segments.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) return segments;
    start = slash + 1;
  }
}

// "#N" gives N; anything else is a name.
std::optional<int> childIndex(std::string_view segment) {
  if (segment.size() < 2 || segment.front() != '#') return std::nullopt;
  int index = 0;
  const auto [end, error] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), index);
  // The number must fill the rest of the segment: "#2" gives 2, while "#2b" and "#-1" are taken as
  // names.
  if (error != std::errc() || end != segment.data() + segment.size() || index < 0) return std::nullopt;
  return index;
}

engine::SceneObject* descend(engine::SceneObject& object, const std::vector<std::string_view>& segments,
                            std::size_t next) {
  if (next == segments.size()) return &object;
  const engine::Transform& transform = object.transform();
  // An index picks a single child, so there is no sibling to fall back on when the rest of the
  // path fails.
  if (const std::optional<int> index = childIndex(segments[next])) {
    const engine::Transform* child = transform.child(*index);
    if (child == nullptr || child->isDestroyed()) return nullptr;
    return descend(child->sceneObject(), segments, next + 1);
  }
  // Siblings may share a name. With two children "A" of which only the second holds "B", the first
  // attempt at "A/B" returns null and the loop goes on to the second.
  for (const engine::Transform* child : transform.children()) {
    if (child->isDestroyed() || child->sceneObject().name() != segments[next]) continue;
    if (engine::SceneObject* found = descend(child->sceneObject(), segments, next + 1)) return found;
  }
  return nullptr;
}

// Roots of the loaded scenes in load order, then the roots that survive scene changes.
std::vector<engine::SceneObject*> searchRoots(engine::Engine& engine) {
  auto& scenes = engine.scenes();
  std::vector<engine::SceneObject*> roots;
  for (const engine::Scene* scene : scenes.loadedScenes()) {
    for (engine::SceneObject* root : scene->rootObjects()) roots.push_back(root);
  }
  for (engine::SceneObject* object : engine.objects(true)) {
    if (object->transform().parent() == nullptr && object->scene().kind() == engine::Scene::Kind::Survivors) {
      roots.push_back(object);
    }
  }
  return roots;
}

}  // namespace

engine::SceneObject* findByPath(engine::Engine& engine, std::string_view path) {
  if (path.empty()) return nullptr;
  const std::vector<std::string_view> segments = splitPath(path);
  for (engine::SceneObject* root : searchRoots(engine)) {
    // The first segment is compared as a name even when it looks like "#0"; indexes work from the
    // second segment on.
    if (root->name() != segments.front()) continue;
    if (engine::SceneObject* found = descend(*root, segments, 1)) return found;
  }
  return nullptr;
}

}  // namespace console
