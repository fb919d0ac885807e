#pragma once
// A driving button held by fingers: its down action runs as a finger lands on it, its up action
// when the last finger on it lifts. Left and right (and gas and brake) are partners that write the
// same value, so a thumb rocking from one to the other lands on the second before it leaves the
// first: when a button lets go while its partner is still held, the partner's down action runs
// again and its value stands. Hiding the button lets go of every finger on it.
#include <functional>
#include <set>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace cityrace::hud {

class FingerHold final : public engine::Behaviour {
 public:
  std::function<void()> down;
  std::function<void()> up;
  engine::Ref<FingerHold> partner;

  bool held() const noexcept { return !fingers_.empty(); }

  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;
  void onDisable() override;

 private:
  void letGo();

  std::set<int> fingers_;
};

}  // namespace cityrace::hud
