#pragma once
// The nickname prompt: the player's multiplayer nickname (kept by the kit's player profile under
// "nn"). It opens by itself only while no nickname exists; showing it reads the profile's nickname,
// which stores a generated default, so it never opens by itself again.
#include "foundation/Singleton.h"
#include "platform/engine/ui/Event.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace Orvane::Script::LoginFramwork {

class ChangeNickName final : public foundation::Singleton<ChangeNickName> {
 public:
  engine::Ref<engine::SceneObject> Holder;  // the prompt
  engine::Ref<engine::ui::Button> ApplyButton;
  engine::Ref<engine::ui::Button> CancelButton;
  engine::Ref<engine::ui::InputField> InputField;

  // Opens the prompt with the profile's nickname.
  void Show();
  // Told after the player applied (the nickname is set by then) or cancelled.
  engine::ui::Event<>& onClosed() noexcept { return closed_; }

 protected:
  void AwakeSingleton() override;

 private:
  void Apply();
  void Cancel();

  engine::ui::Event<> closed_;
};

}  // namespace Orvane::Script::LoginFramwork
