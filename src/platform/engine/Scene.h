#pragma once
// A loaded scene: the scene objects it owns (at any depth), its name and build index. The engine
// also keeps two special object stores that are not loaded scenes: the objects that survive scene
// changes, and the templates (never active, only cloned).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SceneObject;
class Transform;

class Scene {
 public:
  enum class Kind { Loaded, Survivors, Templates };

  Scene(Engine& engine, std::string name, int buildIndex, Kind kind);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const noexcept { return name_; }
  int buildIndex() const noexcept { return buildIndex_; }
  Kind kind() const noexcept { return kind_; }
  Engine& engine() const noexcept { return engine_; }

  // A new object in this scene (under parent when given, which then decides the scene).
  SceneObject& createObject(std::string name, Transform* parent = nullptr);
  // Live objects without a parent, in creation order.
  std::vector<SceneObject*> rootObjects() const;
  // Live objects at any depth, in creation order.
  std::vector<SceneObject*> objects() const;

 private:
  friend class Engine;
  friend class SceneManager;

  Engine& engine_;
  std::string name_;
  int buildIndex_;
  Kind kind_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace engine
