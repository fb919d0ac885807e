#pragma once
// The single-player race loader of the track screen: loads the race scene of the stored city and
// track with the loading overlay.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace multiplayer {

class SceneManager_ final : public engine::Behaviour {
 public:
  // The live loader, set when it starts.
  inline static engine::Ref<SceneManager_> Instance;

  int IndexCity = 0;
  int Count = 0;
  int LevelIndex = 0;  // the build index last loaded (a race loaded by name leaves it)
  engine::Ref<engine::ui::Text> loadingText;
  engine::Ref<engine::ui::Image> loadingFill;
  engine::Ref<engine::SceneObject> loadingPanel;

  void start() override;
  // Reads "IndexCity" and "Count" and loads their race scene, by build index or, for a race
  // without one, by name. A pair without a race scene loads nothing: an error line, and the overlay
  // goes away again.
  void OnInit();
};

}  // namespace multiplayer
