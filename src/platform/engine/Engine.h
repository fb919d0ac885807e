#pragma once
// The engine context: owns the scenes and their objects, the template store, the frame loop and
// time, input, log, random numbers, the preference store and the application facts. Exactly one
// engine is current per thread (the newest constructed), so game code can reach it.
//
// One frame (step):
//   1. input and time advance; pending scene loads progress or activate
//   2. start() of behaviours that have not started
//   3. fixed steps (scaled time accumulated, 0.02 s each): fixedUpdate(), then the physics stepper
//   4. start() of behaviours added during the fixed steps
//   5. update()
//   6. timed routines and delayed calls that are due
//   7. lateUpdate()
//   8. end-of-frame routines
//   9. delayed destroys that are due; destroyed objects are freed
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace engine {

class Behaviour;
class PhysicsStepper;

namespace detail {
class RoutineScheduler;
}

struct EngineOptions {
  std::optional<std::uint32_t> seed{};  // none: seeded from the clock
  std::filesystem::path dataDir{};      // the preference store's folder; empty keeps it in memory
  std::string version = "1.0";
  bool mobilePlatform = false;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Runs shutdown() if it has not run.
  ~Engine();

  // Destroys every object (their onDisable/onDestroy run) and saves the preference store. Call it
  // before destroying what those calls reach (a physics world, audio output); later calls do nothing.
  void shutdown();

  static Engine* current() noexcept;

  // Advances exactly one frame that took frameSeconds of real time.
  void step(float frameSeconds);

  Time& time() noexcept { return time_; }
  const Time& time() const noexcept { return time_; }
  Input& input() noexcept { return input_; }
  Log& log() noexcept { return log_; }
  Random& random() noexcept { return random_; }
  PreferenceStore& preferences() noexcept { return preferences_; }
  Application& application() noexcept { return application_; }
  SceneManager& scenes() noexcept { return scenes_; }

  // A new object: under parent (in the parent's scene), else a root of the active scene (of the
  // scene being built while a scene loads).
  SceneObject& createObject(std::string name, Transform* parent = nullptr);
  // A new object in the template store: never active, only cloned.
  SceneObject& createTemplate(std::string name);

  // Clones an object tree ("(Clone)" appended to the root's name). Refs inside the clone that point
  // into the original tree are pointed at the copies; others keep their targets. The clone's
  // components wake after the whole tree is copied.
  SceneObject& instantiate(const SceneObject& original, Transform* parent = nullptr);
  SceneObject& instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                          Transform* parent = nullptr);
  // Clones the component's object and returns the copy of the component.
  template <class T>
  T& instantiate(const T& original, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);

  // Destroys now (reads as absent at once; onDisable/onDestroy run; memory is freed at the end of
  // the frame) or after delay game seconds.
  void destroy(SceneObject& object, float delay = 0.0f);
  void destroy(Component& component, float delay = 0.0f);
  // Moves the object's root to the survivors, which outlive scene changes.
  void keepAcrossScenes(SceneObject& object);

  // Lookups over the loaded scenes and the survivors (never templates). objects() lists every live
  // object there (front ends draw from it), in scene load order, then creation order.
  std::vector<SceneObject*> objects(bool includeInactive = false) const;
  SceneObject* find(std::string_view name) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findObjectsWithTag(std::string_view tag) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;

  void setPhysicsStepper(PhysicsStepper* stepper) noexcept { physics_ = stepper; }
  PhysicsStepper* physicsStepper() const noexcept { return physics_; }

  // Sends onApplicationQuit() to every live behaviour once and saves the preference store. The
  // frame loop does it at the end of the frame in which Application::quit() was asked.
  void applicationQuit();

 private:
  friend class SceneObject;
  friend class Scene;
  friend class SceneManager;
  friend class Transform;
  friend class Behaviour;
  friend struct detail::Lifecycle;

  SceneObject& newObject(Scene& scene, std::string name, Transform* parent, bool activeSelf);
  Scene& targetScene() noexcept;
  SceneObject& cloneTree(const SceneObject& original, Scene& scene, Transform* parent,
                        detail::CloneContext& context);
  struct Placement {
    glm::vec3 position;
    glm::quat rotation;
  };
  struct CloneResult {
    SceneObject* object = nullptr;
    Component* wanted = nullptr;  // the copy of the component asked for
  };
  CloneResult cloneObject(const SceneObject& original, Transform* parent, const Placement* placement,
                          const Component* wanted);
  Component& instantiateComponent(const Component& original, glm::vec3 position, glm::quat rotation,
                                  Transform* parent);
  void holdLifecycle() noexcept { ++lifecycleHold_; }
  void releaseLifecycle();
  void runPendingStarts();
  void runDelayedDestroys();
  // Frees destroyed objects and components; never called while the frame calls iterate.
  void collectGarbage();
  void moveSubtree(SceneObject& root, Scene& to);

  Engine* previous_;
  Log log_;
  Time time_;
  Input input_;
  Random random_;
  Application application_;
  PreferenceStore preferences_;
  std::unique_ptr<detail::RoutineScheduler> routines_;
  std::unique_ptr<Scene> survivors_;
  std::unique_ptr<Scene> templates_;
  SceneManager scenes_;
  PhysicsStepper* physics_ = nullptr;
  Scene* building_ = nullptr;

  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pendingStart_;
  std::vector<Ref<SceneObject>> heldObjects_;
  struct DelayedDestroy {
    double due;
    RefBase target;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  int lifecycleHold_ = 0;
  bool garbage_ = false;
  bool quitSent_ = false;
  bool shutDown_ = false;
};

template <class T>
T& Engine::instantiate(const T& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
  return static_cast<T&>(instantiateComponent(original, position, rotation, parent));
}

template <class T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (SceneObject* object : objects(includeInactive)) {
    for (T* c : object->getComponents<T>()) found.push_back(c);
  }
  return found;
}

template <class T>
T* Engine::findObjectOfType(bool includeInactive) const {
  for (SceneObject* object : objects(includeInactive)) {
    if (T* c = object->getComponent<T>()) return c;
  }
  return nullptr;
}

}  // namespace engine
