#pragma once
// A self-creating singleton behaviour. Reading the instance finds the one live T in the loaded
// scenes or, when there is none, creates it on a new scene object named after T that survives
// scene changes. T derives from SingletonAsComponent<T> and exposes its own static Instance()
// forwarding to Instance_().
//
// The base owns awake(), onDestroy() and onApplicationQuit(); a subclass puts its own set-up and
// tear-down in onSingletonAwake(), onSingletonDestroy() and onSingletonApplicationQuit().
#include <string>
#include <vector>

#include "foundation/TypeName.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

namespace foundation {

template <class T>
class SingletonAsComponent : public engine::Behaviour {
 public:
  // True when an instance is stored and it has been neither destroyed nor told the application quits.
  static bool IsAlive() noexcept {
    const T* stored = instanceSlot_.get();
    return stored != nullptr && static_cast<const SingletonAsComponent*>(stored)->_alive;
  }

  void awake() final {
    if (ShouldBeSetToKeepAcrossScenesDuringAwake()) engine().keepAcrossScenes(sceneObject());
    onSingletonAwake();
  }
  void onDestroy() final {
    _alive = false;
    onSingletonDestroy();
  }
  void onApplicationQuit() final {
    _alive = false;
    onSingletonApplicationQuit();
  }

 protected:
  // The stored instance while it lives; otherwise the one T found in the scenes; otherwise a new
  // one. Several Ts in the scenes are an error: all of them are destroyed and a new one is made.
  static SingletonAsComponent* Instance_();
  static void Instance_(T* instance) noexcept { instanceSlot_ = instance; }

  virtual bool ShouldBeSetToKeepAcrossScenesDuringAwake() { return false; }
  virtual void onSingletonAwake() {}
  virtual void onSingletonDestroy() {}
  virtual void onSingletonApplicationQuit() {}

 private:
  inline static engine::Ref<T> instanceSlot_;
  bool _alive = true;
};

template <class T>
SingletonAsComponent<T>* SingletonAsComponent<T>::Instance_() {
  if (T* stored = instanceSlot_.get()) return stored;
  engine::Engine& engine = *engine::Engine::current();
  const std::vector<T*> found = engine.findObjectsOfType<T>();
  if (found.size() == 1) {
    instanceSlot_ = found.front();
    return found.front();
  }
  const std::string name = shortTypeName<T>();
  if (found.size() > 1) {
    engine.log().error("You have more than one " + name + " in the scene. You only need 1, it's a singleton!");
    for (T* duplicate : found) engine.destroy(duplicate->sceneObject());
  }
  engine::SceneObject& holder = engine.createObject(name);
  T& created = holder.addComponent<T>();
  instanceSlot_ = created;
  engine.keepAcrossScenes(holder);
  return &created;
}

}  // namespace foundation
