#pragma once
// A small pop-up after a race: go on to the results scene, or keep the result and go back to the
// main menu.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace race {

class PlayerContinuse final : public engine::Behaviour {
 public:
  // The pop-up of the running scene; reads as absent once it is gone.
  static inline engine::Ref<PlayerContinuse> Instance;

  engine::Ref<engine::SceneObject> PanelContinuse;

  void start() override;
  // Buttons.
  void OnKeepNext();
  void OnKeepSave();

 private:
  void hideAndLoad(const char* scene);
};

}  // namespace race
