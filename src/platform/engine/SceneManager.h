#pragma once
// The scene catalogue registered by the game and the loading of its scenes. Loads take effect at the
// start of a frame (a load asked for during a frame happens at the start of the next); an
// asynchronous load raises its progress to 0.9 over a set number of frames, activates in the frame
// after (when activation is allowed: progress 1, then done). Unknown indices and names are refused:
// an error line, nothing changes, and an asynchronous load stays at progress 0 forever.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Async.h"

namespace engine {

class Engine;
class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;

  explicit SceneManager(Engine& engine);
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;
  ~SceneManager();

  // The builder fills a fresh scene with objects; their components wake only once it returns.
  void registerScene(int buildIndex, std::string name, Builder builder);
  bool hasScene(int buildIndex) const noexcept;
  bool hasScene(const std::string& name) const noexcept;
  int sceneCountInBuildSettings() const noexcept { return static_cast<int>(catalogue_.size()); }

  Scene& activeScene() const noexcept { return *active_; }
  // New objects go to the active scene. Only a loaded scene can be made active.
  bool setActiveScene(Scene& scene);
  // Loaded scenes in load order.
  std::vector<Scene*> loadedScenes() const;
  Scene* sceneByBuildIndex(int buildIndex) const noexcept;
  Scene* sceneByName(const std::string& name) const noexcept;

  // Returns false when refused.
  bool loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  bool loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  AsyncOperation loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  AsyncOperation loadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

  // Frames an asynchronous load spends loading before it can activate (0: activates at once).
  int loadingFrames() const noexcept { return loadingFrames_; }
  void setLoadingFrames(int frames) noexcept { loadingFrames_ = frames < 0 ? 0 : frames; }

  // Told after a scene's objects woke (before their start()), with the scene (and its build index).
  int addSceneLoadedListener(LoadedListener listener);
  void removeSceneLoadedListener(int id) noexcept;

 private:
  friend class Engine;
  struct Entry {
    int buildIndex;
    std::string name;
    Builder builder;
  };
  struct PendingLoad {
    Entry entry;  // a copy: the catalogue may change while the load waits
    LoadSceneMode mode;
    AsyncOperation operation;
    bool gradual;
    int framesLoaded = 0;
  };

  const Entry* findEntry(int buildIndex) const noexcept;
  const Entry* findEntry(const std::string& name) const noexcept;
  AsyncOperation request(const Entry* entry, const std::string& what, LoadSceneMode mode, bool gradual);
  // Frame loop: advance pending loads, activate those that are ready.
  void processPending();
  void activate(const Entry& entry, LoadSceneMode mode);
  // Destroys every loaded scene and its objects (survivors and templates stay).
  void unloadAll();

  Engine& engine_;
  std::vector<std::unique_ptr<Entry>> catalogue_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  Scene* active_ = nullptr;
  std::vector<PendingLoad> pending_;
  std::vector<std::pair<int, LoadedListener>> listeners_;
  int nextListenerId_ = 1;
  int loadingFrames_ = 3;
};

}  // namespace engine
