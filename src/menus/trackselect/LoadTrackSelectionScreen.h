#pragma once
// The mode buttons: single player or multiplayer is stored as "Singleplayer", then the garage
// opens with the loading overlay. Also opens and closes the dashboard's screens.
#include <string>

#include "foundation/LoadingRoutine.h"
#include "platform/engine/Behaviour.h"

namespace engine::ui {
class Text;
}

namespace menus {

class LoadTrackSelectionScreen final : public engine::Behaviour, public foundation::LoadingOverlay {
 public:
  std::string mode = "Level";  // the value stored for single player
  engine::Ref<engine::ui::Text> message;  // the signed-in name
  engine::Ref<engine::ui::Text> Score;    // the coin balance
  // Placed in the scene, not used by the code.
  engine::Ref<engine::SceneObject> storeScreen;
  engine::Ref<engine::SceneObject> vechileScreen;

  void start() override;

  void SinglePlayer();
  void Multiplayer();
  void OnTrackLoad();
  void OnLoadScene(const std::string& SceneName);
  void OnLoadScreen(engine::SceneObject& ScreenName);
  void OnDeactiveScreen(engine::SceneObject& ScreenName);
};

}  // namespace menus
