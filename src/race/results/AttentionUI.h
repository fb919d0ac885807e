#pragma once
// A "touch the screen or press any key" screen: the prompt that fits the device is shown, and the
// first key held or touch on the bare screen (not on a button or window) plays the click sound once
// and loads the next scene through the kit's loading screen.
#include <string>

#include "foundation/SceneCatalogue.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/media/AudioClip.h"

namespace race {

class AttentionUI final : public engine::Behaviour {
 public:
  engine::AudioClipPtr ClickClip;
  std::string NextSceneName = foundation::scenes::MainManu;
  engine::Ref<engine::SceneObject> PCTextObject;      // the prompt for a keyboard
  engine::Ref<engine::SceneObject> MobileTextObject;  // the prompt for a touch screen

  void awake() override;
  void update() override;
};

}  // namespace race
