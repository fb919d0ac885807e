#include "LoginFramwork/EmptyString.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"

namespace {
constexpr const char* clearCall = "ClearWarning";
}

void EmptyString::update() {
  // An empty text counts: only a missing one schedules nothing.
  if (!Warring) return;
  invoke(
      clearCall,
      [this] {
        if (Warring) Warring->setText("");
        engine().log().info(" wait");
        cancelInvoke(clearCall);
      },
      waitTime);
}
