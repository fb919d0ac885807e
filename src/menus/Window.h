#pragma once
// A full-screen menu panel, one of which is current at a time (WindowsController keeps which).
// Subclasses say how it opens and closes; the window itself tells listeners when it is enabled
// or disabled, and may replace the back step by its own action.
#include <functional>

#include "platform/engine/Behaviour.h"

namespace menus {

class Window : public engine::Behaviour {
 public:
  std::function<void()> OnEnableAction;
  std::function<void()> OnDisableAction;
  // When set, a back step on this window runs it instead of going back.
  std::function<void()> CustomBackAction;

  virtual void Open() = 0;
  virtual void Close() = 0;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace menus
