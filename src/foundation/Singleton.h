#pragma once
// A scene-placed singleton behaviour: the first T that comes alive claims the slot and runs
// AwakeSingleton(); any later T removes itself (its scene object stays) while the slot is held.
// Instance() never creates one.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

namespace foundation {

template <class T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() noexcept { return instance.get(); }

  // Set while the scene is assembled: the claiming instance's object then survives scene changes.
  void setKeepAcrossScenes(bool value) noexcept { keepAcrossScenes = value; }

  void awake() final {
    if (instance) {
      engine().destroy(*this);
      return;
    }
    instance = static_cast<T*>(this);
    if (keepAcrossScenes) engine().keepAcrossScenes(sceneObject());
    AwakeSingleton();
  }

 protected:
  virtual void AwakeSingleton() = 0;

 private:
  inline static engine::Ref<T> instance;
  bool keepAcrossScenes = false;
};

}  // namespace foundation
