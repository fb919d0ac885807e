#pragma once
// The nickname prompt of the screens that lead to online play: a canvas of its own above the
// screen's, with a shade that takes every tap under a panel with the nickname field and the apply
// and cancel buttons. The prompt starts inactive; the returned gate wakes it the first time a player
// without a nickname goes online.
#include "LoginFramwork/NicknameBeforeOnline.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/BindClick.h"

namespace engine {
class Scene;
}

namespace content {

inline constexpr int nicknamePromptSortingOrder = 60;

Orvane::Script::LoginFramwork::NicknameBeforeOnline& addNicknamePrompt(engine::Scene& scene);

// An online button: its click asks the gate first, then calls owner.*goOnline while the owner lives.
template <class Owner>
void bindOnlineClick(engine::ui::Button& button, Orvane::Script::LoginFramwork::NicknameBeforeOnline& gate, Owner& owner,
                     void (Owner::*goOnline)()) {
  engine::ui::bindClick(button, gate,
                        [online = engine::Ref<Owner>(owner), goOnline](Orvane::Script::LoginFramwork::NicknameBeforeOnline& g) {
                          g.Through([online, goOnline] {
                            if (Owner* alive = online.get()) (alive->*goOnline)();
                          });
                        });
}

}  // namespace content
