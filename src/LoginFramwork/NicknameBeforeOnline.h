#pragma once
// Asks for the multiplayer nickname before the player's first online play. Through(next) runs next
// at once when a nickname exists (the profile keeps it under "nn"); otherwise it wakes the nickname
// prompt, which opens by itself while no nickname exists, and runs next once the player applied or
// cancelled it, so the online screens read the chosen name. Whichever online button comes first
// asks; opening the prompt stores a nickname, so nothing asks again.
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Orvane::Script::LoginFramwork {

class ChangeNickName;

class NicknameBeforeOnline final : public engine::Behaviour {
 public:
  // On a scene object left inactive until the first time it is needed.
  engine::Ref<ChangeNickName> Prompt;

  void Through(std::function<void()> next);

 private:
  void PromptClosed();

  std::function<void()> pending_;
  bool listening_ = false;
};

}  // namespace Orvane::Script::LoginFramwork
