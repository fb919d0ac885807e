/*
 * Keeps a catalogue of scene builders and turns load requests into loaded scenes. A request only
 * queues a copy of its catalogue entry; processPending() later counts loading frames and calls
 * activate(), which unloads the old scenes for a single load, runs the builder with the lifecycle
 * held, and then tells the listeners.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/PhysicsStepper.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  // Objects made before any load (tests, tools) live in an unnamed scene that the first single
  // load replaces.
  loaded_.push_back(std::make_unique<Scene>(engine_, "", -1, Scene::Kind::Loaded));
  active_ = loaded_.back().get();
}

SceneManager::~SceneManager() = default;

// Replaces entries that share either the index or the name: with (1, a) and (2, b) registered,
// adding (1, b) removes both.
void SceneManager::registerScene(int buildIndex, std::string name, Builder builder) {
  std::erase_if(catalogue_, [&](const auto& e) { return e->buildIndex == buildIndex || e->name == name; });
  catalogue_.push_back(std::make_unique<Entry>(Entry{buildIndex, std::move(name), std::move(builder)}));
}

const SceneManager::Entry* SceneManager::findEntry(int buildIndex) const noexcept {
  for (const auto& e : catalogue_) {
    if (e->buildIndex == buildIndex) return e.get();
  }
  return nullptr;
}

const SceneManager::Entry* SceneManager::findEntry(const std::string& name) const noexcept {
  for (const auto& e : catalogue_) {
    if (e->name == name) return e.get();
  }
  return nullptr;
}

bool SceneManager::hasScene(int buildIndex) const noexcept { return findEntry(buildIndex) != nullptr; }

bool SceneManager::hasScene(const std::string& name) const noexcept { return findEntry(name) != nullptr; }

// Matches by address among the loaded scenes, so the survivor and template stores are refused.
bool SceneManager::setActiveScene(Scene& scene) {
  for (const auto& s : loaded_) {
    if (s.get() == &scene) {
      active_ = &scene;
      return true;
    }
  }
  return false;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> scenes;
  for (const auto& s : loaded_) scenes.push_back(s.get());
  return scenes;
}

// When a scene is loaded more than once, the earliest loaded one is returned.
Scene* SceneManager::sceneByBuildIndex(int buildIndex) const noexcept {
  for (const auto& s : loaded_) {
    if (s->buildIndex() == buildIndex) return s.get();
  }
  return nullptr;
}

Scene* SceneManager::sceneByName(const std::string& name) const noexcept {
  for (const auto& s : loaded_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

// For a null entry the operation is returned without being queued, so processPending() never
// advances or completes it.
AsyncOperation SceneManager::request(const Entry* entry, const std::string& what, LoadSceneMode mode, bool gradual) {
  AsyncOperation operation;
  if (entry == nullptr) {
    engine_.log().error("cannot load scene " + what + ": it is not in the scene catalogue");
    return operation;
  }
  pending_.push_back(PendingLoad{*entry, mode, operation, gradual});
  return operation;
}

// True means the load was queued; the scene does not exist until processPending() activates it.
bool SceneManager::loadScene(int buildIndex, LoadSceneMode mode) {
  const Entry* entry = findEntry(buildIndex);
  request(entry, "with build index " + std::to_string(buildIndex), mode, false);
  return entry != nullptr;
}

bool SceneManager::loadScene(const std::string& name, LoadSceneMode mode) {
  const Entry* entry = findEntry(name);
  request(entry, "'" + name + "'", mode, false);
  return entry != nullptr;
}

AsyncOperation SceneManager::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return request(findEntry(buildIndex), "with build index " + std::to_string(buildIndex), mode, true);
}

AsyncOperation SceneManager::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return request(findEntry(name), "'" + name + "'", mode, true);
}

int SceneManager::addSceneLoadedListener(LoadedListener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void SceneManager::removeSceneLoadedListener(int id) noexcept {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// With 3 loading frames, three passes report 0.3, 0.6 and 0.9 and the fourth activates. A load
// whose activation is not allowed stays queued at 0.9 and is asked again each pass.
void SceneManager::processPending() {
  // Loads asked for while these activate wait for the next frame.
  std::vector<PendingLoad> work;
  work.swap(pending_);
  std::vector<PendingLoad> waiting;
  for (PendingLoad& load : work) {
    const bool loaded = !load.gradual || load.framesLoaded >= loadingFrames_;
    if (loaded && (!load.gradual || load.operation.allowSceneActivation())) {
      activate(load.entry, load.mode);
      load.operation.complete();
      continue;
    }
    if (!loaded) {
      ++load.framesLoaded;
      // Reached only while framesLoaded is below loadingFrames_, so the divisor is at least 1.
      load.operation.setProgress(0.9f * static_cast<float>(load.framesLoaded) / static_cast<float>(loadingFrames_));
    }
    waiting.push_back(std::move(load));
  }
  // Loads still waiting go ahead of those queued during this pass, which keeps the order of the
  // requests.
  waiting.insert(waiting.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_ = std::move(waiting);
}

// Physics hears of each scene while its objects still exist. The active scene is cleared last, so
// code run by the destruction still finds one; afterwards activeScene() must not be called until
// activate() sets the new one.
void SceneManager::unloadAll() {
  for (auto& scene : loaded_) {
    if (engine_.physics_ != nullptr) engine_.physics_->sceneUnloading(*scene);
    for (SceneObject* root : scene->rootObjects()) detail::Lifecycle::destroyObject(*root);
  }
  engine_.collectGarbage();
  loaded_.clear();
  active_ = nullptr;
}

void SceneManager::activate(const Entry& entry, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) unloadAll();
  loaded_.push_back(std::make_unique<Scene>(engine_, entry.name, entry.buildIndex, Scene::Kind::Loaded));
  Scene& scene = *loaded_.back();
  // Set before the builder runs, so the builder already finds its scene active. An additive load
  // leaves the active scene as it was.
  if (mode == LoadSceneMode::Single) active_ = &scene;

  Scene* outer = engine_.building_;
  engine_.building_ = &scene;
  engine_.holdLifecycle();
  // An empty builder is allowed and gives a scene without objects.
  if (entry.builder) entry.builder(scene);
  engine_.building_ = outer;
  // Released only after building_ has its former value back, so code that wakes here no longer
  // sees this scene as the one being built.
  engine_.releaseLifecycle();

  // Listeners may remove themselves while being told.
  const auto listeners = listeners_;
  // Walking the copy means a listener added during the calls misses this load, and one removed
  // during them is still told of it.
  for (const auto& [id, listener] : listeners) listener(scene, mode);
}

}  // namespace engine
