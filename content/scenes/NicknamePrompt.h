#pragma once
// The nickname prompt of the screens that lead to online play: a canvas of its own above the
// screen's, with a shade that takes every tap under a panel with the nickname field and the apply
// and cancel buttons. The prompt starts inactive; the returned gate wakes it the first time a player
// without a nickname goes online.
namespace engine {
class Scene;
}
namespace Orvane::Script::LoginFramwork {
class NicknameBeforeOnline;
}

namespace content {

inline constexpr int nicknamePromptSortingOrder = 60;

Orvane::Script::LoginFramwork::NicknameBeforeOnline& addNicknamePrompt(engine::Scene& scene);

}  // namespace content
