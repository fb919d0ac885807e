#pragma once
// The kit's loading screen: loads a scene alone or added, or a track scene with its regime scene
// added to it, and tells when it is done. In a room it loads the first scene up to activation,
// clears the player's loading flag and holds the scene back while any player of the room is still
// loading, looking again every waitOtherPlayersTime seconds (real time, so a pause cannot hold it).
//
// It lives on a scene object that survives scene changes, made on first use.
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneManager.h"

namespace kit {

class RoomLoadingState;
class TrackPreset;

class LoadingScreen final : public engine::Behaviour {
 public:
  static LoadingScreen& instance();
  // The room the player is in (nullptr outside online play); not owned.
  static void setRoomState(RoomLoadingState* room) noexcept;

  // Each returns false (with an error line) when a load is already running or a scene is not in
  // the catalogue; nothing is loaded then.
  bool loadScene(const std::string& name, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
  bool loadTrack(const std::string& trackScene, const std::string& regimeScene);
  // The track's scene with its regime's scene.
  bool loadTrack(const TrackPreset& track);
  bool reloadCurrentScene();

  // True while no load runs: a scene opened directly counts as loaded.
  bool loaded() const noexcept { return !running_; }
  bool isLoading() const noexcept { return running_; }
  // 0 .. 1 over all scenes of the running load; 1 when idle.
  float progress() const noexcept;

 private:
  struct Step {
    std::string scene;
    engine::LoadSceneMode mode;
  };
  bool begin(std::vector<Step> steps);
  engine::Routine run(std::vector<Step> steps);
  engine::Routine holdForRoom(engine::AsyncOperation operation);

  bool running_ = false;
  int stepIndex_ = 0;
  int stepCount_ = 0;
  engine::AsyncOperation current_;
};

}  // namespace kit
