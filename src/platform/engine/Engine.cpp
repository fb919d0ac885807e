/*
 * Builds, clones, moves and destroys scene objects and drives them through the frame. Scenes own
 * the objects, while the behaviour and pending-start lists hold raw pointers into them, so
 * destruction first marks an object and collectGarbage frees it later. Cloning holds back
 * lifecycle calls until the copied tree is complete. step fixes the order of starts, physics,
 * updates, routines and cleanup, and shutdown tears everything down once.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneContext.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/PhysicsStepper.h"
#include "platform/engine/RoutineScheduler.h"

namespace engine {

namespace {
thread_local Engine* currentEngine = nullptr;

// An empty folder must give an empty path, because appending the file name to it would yield a
// relative file in the working directory.
std::filesystem::path storeFile(const std::filesystem::path& dataDir) {
  return dataDir.empty() ? std::filesystem::path() : dataDir / PreferenceStore::fileName;
}
}  // namespace

// The engine that was current is remembered so the destructor can make it current again; engines
// on one thread therefore have to be destroyed in reverse order of construction.
Engine::Engine(EngineOptions options)
    : previous_(currentEngine),
      random_(options.seed ? *options.seed : Random::seedFromClock()),
      application_(std::move(options.version), options.mobilePlatform),
      preferences_(log_, storeFile(options.dataDir)),
      routines_(std::make_unique<detail::RoutineScheduler>(time_, log_)),
      survivors_(std::make_unique<Scene>(*this, "Survivors", -1, Scene::Kind::Survivors)),
      templates_(std::make_unique<Scene>(*this, "Templates", -1, Scene::Kind::Templates)),
      scenes_(*this) {
  currentEngine = this;
}

Engine::~Engine() {
  // Runs while this engine is still current, so onDisable and onDestroy code can reach it through
  // current().
  shutdown();
  currentEngine = previous_;
}

void Engine::shutdown() {
  if (shutDown_) return;
  // Set before the teardown so that a shutdown() call from an onDestroy() returns at once.
  shutDown_ = true;
  scenes_.pending_.clear();
  scenes_.unloadAll();
  for (Scene* store : {survivors_.get(), templates_.get()}) {
    for (SceneObject* root : store->rootObjects()) detail::Lifecycle::destroyObject(*root);
  }
  collectGarbage();
  // Saved after the objects are gone, so preferences written in their onDestroy() are included.
  preferences_.save();
  physics_ = nullptr;
}

Engine* Engine::current() noexcept { return currentEngine; }

Scene& Engine::targetScene() noexcept { return building_ != nullptr ? *building_ : scenes_.activeScene(); }

SceneObject& Engine::createObject(std::string name, Transform* parent) {
  Scene& scene = parent != nullptr ? parent->sceneObject().scene() : targetScene();
  return newObject(scene, std::move(name), parent, true);
}

// The object's own active flag is true although the store keeps it inactive; cloneTree copies that
// flag, so a clone placed in a loaded scene can be active.
SceneObject& Engine::createTemplate(std::string name) { return newObject(*templates_, std::move(name), nullptr, true); }

// The scene holds objects through unique_ptr, so the returned reference stays valid when its list
// grows. The parent is linked before the hierarchy refresh, since the active state depends on it.
SceneObject& Engine::newObject(Scene& scene, std::string name, Transform* parent, bool activeSelf) {
  scene.objects_.push_back(std::make_unique<SceneObject>(*this, scene, std::move(name)));
  SceneObject& object = *scene.objects_.back();
  object.activeSelf_ = activeSelf;
  if (parent != nullptr) {
    object.transform_.parent_ = parent;
    parent->children_.push_back(&object.transform_);
  }
  detail::Lifecycle::refreshHierarchy(object);
  return object;
}

// Copies the object first, then its children beneath the new transform, recording each original
// and copy in the context for the later remap. Destroyed components and children are left out.
SceneObject& Engine::cloneTree(const SceneObject& original, Scene& scene, Transform* parent,
                              detail::CloneContext& context) {
  SceneObject& copy = newObject(scene, original.name_, parent, original.activeSelf_);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.transform_.localPosition_ = original.transform_.localPosition_;
  copy.transform_.localRotation_ = original.transform_.localRotation_;
  copy.transform_.localScale_ = original.transform_.localScale_;
  context.map(original, copy);
  context.map(original.transform_, copy.transform_);
  for (const auto& component : original.components_) {
    if (component->isDestroyed()) continue;
    std::unique_ptr<Component> duplicate = component->clone();
    if (!duplicate) {
      log_.error("a component of '" + original.name_ + "' cannot be copied; the clone goes without it");
      continue;
    }
    // The copy function is passed on so that the clone can itself be cloned.
    context.map(*component, copy.attach(std::move(duplicate), component->cloneFunction_));
  }
  for (const Transform* child : original.transform_.children_) {
    if (!child->isDestroyed()) cloneTree(child->sceneObject(), scene, &copy.transform_, context);
  }
  return copy;
}

Engine::CloneResult Engine::cloneObject(const SceneObject& original, Transform* parent, const Placement* placement,
                                        const Component* wanted) {
  Scene& scene = parent != nullptr ? parent->sceneObject().scene() : targetScene();
  CloneResult result;
  // Held until references, name and placement are final, so that awake() and onEnable() don't see
  // a half-built tree.
  holdLifecycle();
  {
    detail::CloneContext context;
    result.object = &cloneTree(original, scene, parent, context);
    // Stays null if the wanted component could not be copied. The cast holds because a component
    // is mapped to a component copy.
    if (wanted != nullptr) result.wanted = static_cast<Component*>(const_cast<Object*>(context.copyOf(*wanted)));
    context.remap();
  }
  // Cloning a clone appends again: "Crate" becomes "Crate(Clone)", then "Crate(Clone)(Clone)".
  result.object->name_ += "(Clone)";
  if (placement != nullptr) result.object->transform_.setPositionAndRotation(placement->position, placement->rotation);
  releaseLifecycle();
  return result;
}

SceneObject& Engine::instantiate(const SceneObject& original, Transform* parent) {
  return *cloneObject(original, parent, nullptr, nullptr).object;
}

SceneObject& Engine::instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                                Transform* parent) {
  const Placement placement{position, rotation};
  return *cloneObject(original, parent, &placement, nullptr).object;
}

Component& Engine::instantiateComponent(const Component& original, glm::vec3 position, glm::quat rotation,
                                        Transform* parent) {
  const Placement placement{position, rotation};
  const CloneResult result = cloneObject(original.sceneObject(), parent, &placement, &original);
  if (result.wanted == nullptr) {
    throw std::logic_error("instantiate: the component asked for on '" + original.name() + "' cannot be copied");
  }
  return *result.wanted;
}

void Engine::releaseLifecycle() {
  // Holds nest: with two open, the first release lowers the count to 1 and returns, and the second
  // one syncs the objects.
  if (--lifecycleHold_ > 0) return;
  // Calls fired here may hold again; take the list as it stands.
  std::vector<Ref<SceneObject>> held;
  held.swap(heldObjects_);
  for (const Ref<SceneObject>& object : held) {
    // A held object may have been destroyed by the calls of an earlier one; its Ref then tests
    // false.
    if (object) detail::Lifecycle::syncObject(*object);
  }
}

void Engine::destroy(SceneObject& object, float delay) {
  // A zero or negative delay destroys at once. A later one is stored with a Ref, so a target
  // destroyed in the meantime is simply passed over.
  if (delay > 0.0f) {
    delayedDestroys_.push_back({time_.time() + delay, object.ref()});
    return;
  }
  detail::Lifecycle::destroyObject(object);
}

void Engine::destroy(Component& component, float delay) {
  if (delay > 0.0f) {
    delayedDestroys_.push_back({time_.time() + delay, Ref<Component>(component)});
    return;
  }
  detail::Lifecycle::destroyComponent(component);
}

// Called on a child, this moves the whole tree from its root. Templates and objects already among
// the survivors stay where they are.
void Engine::keepAcrossScenes(SceneObject& object) {
  if (object.isDestroyed()) return;
  SceneObject& root = object.transform_.root().sceneObject();
  if (root.scene_->kind() != Scene::Kind::Loaded) return;
  moveSubtree(root, *survivors_);
}

void Engine::moveSubtree(SceneObject& root, Scene& to) {
  // The tree is listed before anything moves. Only ownership changes hands, so object addresses
  // and parent links stay valid.
  std::vector<SceneObject*> subtree;
  const auto collect = [&](auto& self, SceneObject& object) -> void {
    subtree.push_back(&object);
    for (Transform* child : object.transform_.children_) self(self, child->sceneObject());
  };
  collect(collect, root);
  for (SceneObject* object : subtree) {
    Scene& from = *object->scene_;
    if (&from == &to) continue;
    auto it = std::find_if(from.objects_.begin(), from.objects_.end(), [&](const auto& o) { return o.get() == object; });
    to.objects_.push_back(std::move(*it));
    from.objects_.erase(it);
    object->scene_ = &to;
  }
}

// Returns a fresh list of pointers, so the caller can create objects while walking it. The
// pointers must not be kept past the frame, as destroyed objects are freed at its end.
std::vector<SceneObject*> Engine::objects(bool includeInactive) const {
  std::vector<SceneObject*> found;
  const auto take = [&](const Scene& scene) {
    for (const auto& object : scene.objects_) {
      if (!object->isDestroyed() && (includeInactive || object->activeInHierarchy_)) found.push_back(object.get());
    }
  };
  for (const auto& scene : scenes_.loaded_) take(*scene);
  take(*survivors_);
  return found;
}

// Inactive objects are not found, and with duplicate names the first in objects() order wins. Each
// call builds the full list, so the cost grows with the number of objects.
SceneObject* Engine::find(std::string_view name) const {
  for (SceneObject* object : objects(false)) {
    if (object->name_ == name) return object;
  }
  return nullptr;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
  for (SceneObject* object : objects(false)) {
    if (object->tag_ == tag) return object;
  }
  return nullptr;
}

std::vector<SceneObject*> Engine::findObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (SceneObject* object : objects(false)) {
    if (object->tag_ == tag) found.push_back(object);
  }
  return found;
}

void Engine::runPendingStarts() {
  // The count is fixed up front and entries are read by index, because start() may append to the
  // list and reallocate it.
  const std::size_t n = pendingStart_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* behaviour = pendingStart_[i];
    behaviour->queuedForStart_ = false;
    // A skipped behaviour leaves the list too, with its queued flag already cleared so that it can
    // be queued again.
    if (behaviour->isDestroyed() || behaviour->started_ || !behaviour->enableCalled_) continue;
    behaviour->started_ = true;
    behaviour->runnable_ = true;
    behaviour->start();
  }
  // Behaviours queued by the start() calls above wait for the next pass.
  pendingStart_.erase(pendingStart_.begin(), pendingStart_.begin() + static_cast<std::ptrdiff_t>(n));
}

void Engine::runDelayedDestroys() {
  if (delayedDestroys_.empty()) return;
  std::vector<DelayedDestroy> due;
  std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
    // The small tolerance absorbs rounding: a target due at 2.0 is taken when the time reads
    // 1.9999995.
    if (time_.time() + 1e-6 < d.due) return false;
    due.push_back(std::move(d));
    return true;
  });
  // Destroying happens after the list is settled, since onDestroy() may schedule further delayed
  // destroys.
  for (DelayedDestroy& d : due) {
    Object* target = d.target.object();
    if (target == nullptr) continue;
    if (auto* object = dynamic_cast<SceneObject*>(target)) {
      detail::Lifecycle::destroyObject(*object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      detail::Lifecycle::destroyComponent(*component);
    }
  }
}

void Engine::collectGarbage() {
  if (!garbage_) return;
  garbage_ = false;
  const auto dead = [](const Behaviour* b) { return b->isDestroyed(); };
  // The raw pointer lists are pruned before the sweeps free the behaviours they point to.
  std::erase_if(behaviours_, dead);
  std::erase_if(pendingStart_, dead);
  routines_->compact();
  const auto sweep = [](Scene& scene) {
    for (auto& object : scene.objects_) {
      if (object->isDestroyed()) {
        Transform* parent = object->transform_.parent_;
        // Only the top of a destroyed subtree has a live parent to detach from; deeper objects go
        // together with theirs.
        if (parent != nullptr && !parent->isDestroyed()) object->transform_.detachFromParent();
      } else {
        std::erase_if(object->components_, [](const auto& c) { return c->isDestroyed(); });
      }
    }
    // Freed in a second pass, so that the loop above can still read a destroyed parent whatever
    // the order in the list.
    std::erase_if(scene.objects_, [](const auto& object) { return object->isDestroyed(); });
  };
  for (auto& scene : scenes_.loaded_) sweep(*scene);
  sweep(*survivors_);
  sweep(*templates_);
}

void Engine::applicationQuit() {
  if (quitSent_) return;
  quitSent_ = true;
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* behaviour = behaviours_[i];
    // Disabled behaviours are told as well, provided awake() has run.
    if (!behaviour->isDestroyed() && behaviour->awoken_) behaviour->onApplicationQuit();
  }
  preferences_.save();
}

// The loops over behaviours fix their count first, so behaviours added during a loop wait for a
// later one, and use indices because the list may reallocate. The runnable flag is read right
// before each call, as an earlier call may have disabled or destroyed the behaviour.
void Engine::step(float frameSeconds) {
  const int fixedSteps = time_.beginFrame(frameSeconds);
  input_.beginFrame();
  scenes_.processPending();
  runPendingStarts();

  for (int s = 0; s < fixedSteps; ++s) {
    time_.beginFixedStep();
    // Counted again for each fixed step, so a behaviour added in one step is visited in the next,
    // though it is skipped until it has started.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Behaviour* behaviour = behaviours_[i];
      if (behaviour->runnable_) behaviour->fixedUpdate();
    }
    if (physics_ != nullptr) physics_->step(time_.fixedDeltaTime());
    time_.endFixedStep();
  }
  // Behaviours started here still get update() and lateUpdate() in this frame.
  runPendingStarts();

  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* behaviour = behaviours_[i];
    if (behaviour->runnable_) behaviour->update();
  }
  routines_->resumeDue();
  n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* behaviour = behaviours_[i];
    if (behaviour->runnable_) behaviour->lateUpdate();
  }
  routines_->resumeEndOfFrame();
  runDelayedDestroys();
  routines_->compact();
  // Comes after the loops and the delayed destroys, so no raw pointer is in use and objects
  // destroyed this frame are freed in it.
  collectGarbage();
  // Checked last, so a quit asked for in mid-frame still lets the frame finish.
  if (application_.quitRequested()) applicationQuit();
}

}  // namespace engine
