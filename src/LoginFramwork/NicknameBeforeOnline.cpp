/*
 * Parks the caller's next step in a single slot until the prompt's closed event releases it, or
 * runs it directly when nothing needs asking.
 */
#include "LoginFramwork/NicknameBeforeOnline.h"

#include <utility>

#include "LoginFramwork/ChangeNickName.h"
#include "LoginFramwork/WhileAlive.h"
#include "foundation/PreferenceKeys.h"
#include "platform/engine/Engine.h"

namespace Orvane::Script::LoginFramwork {

void NicknameBeforeOnline::Through(std::function<void()> next) {
  if (engine().preferences().hasKey(foundation::keys::nn)) {
    next();
    return;
  }
  if (!Prompt) {
    engine().log().warning("NicknameBeforeOnline: no nickname prompt; going on with the default nickname");
    next();
    return;
  }
  // A second call before the prompt closes replaces the step still waiting.
  pending_ = std::move(next);
  if (!listening_) Prompt->onClosed().addListener(whileAlive(*this, &NicknameBeforeOnline::PromptClosed));
  listening_ = true;
  Prompt->sceneObject().setActive(true);
}

void NicknameBeforeOnline::PromptClosed() {
  // Emptying the slot before the call lets next safely call Through again, and makes a further
  // close do nothing.
  std::function<void()> next = std::exchange(pending_, nullptr);
  if (next) next();
}

}  // namespace Orvane::Script::LoginFramwork
