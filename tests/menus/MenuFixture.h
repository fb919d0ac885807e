#pragma once
// A fresh engine with the menu templates registered, stepped at 60 frames per second, and windows
// whose animator shows which trigger it got last.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioClip.h"

namespace engine {
class Animator;
}

namespace menus {
class WindowWithShowHideAnimators;
}

namespace menutest {

class MenuFixture : public ::testing::Test {
 protected:
  static constexpr float frame = 1.0f / 60.0f;

  void SetUp() override;

  // Steps whole frames until `seconds` of real time have passed.
  void run(float seconds);
  void pressKey(const char* key);

  // An inactive window object with an animator that moves "Hidden" -> "Shown" on "Show" and back
  // on "Hide".
  menus::WindowWithShowHideAnimators& makeWindow(const std::string& name);
  static engine::Animator& animatorOf(menus::WindowWithShowHideAnimators& window);
  static engine::AudioClipPtr clip(const std::string& name, float seconds = 0.5f);

  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace menutest
