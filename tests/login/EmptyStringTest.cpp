/*
 * Steps an engine at 60 frames a second and watches when a behaviour empties the text it was
 * given. The text shows whether the clear came in time, and the number of " wait" log lines shows
 * how many clears were scheduled.
 */
#include <gtest/gtest.h>

#include "LoginFramwork/EmptyString.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"

namespace {

// Counts exact matches in the whole capture, so the number is a running total since the engine was
// made.
std::size_t waits(engine::Engine& engine) {
  std::size_t count = 0;
  for (const engine::LogEntry& entry : engine.log().capture().entries()) count += entry.text == " wait" ? 1 : 0;
  return count;
}

// A warning stays for at most about waitTime seconds; the clears do not pile up.
TEST(EmptyString, AWarningIsClearedWithinItsWaitTime) {
  engine::Engine engine;
  engine::SceneObject& object = engine.createObject("Warning");
  auto& text = object.addComponent<engine::ui::Text>();
  auto& clearer = object.addComponent<EmptyString>();
  clearer.Warring = text;
  clearer.waitTime = 1.0f;
  text.setText("Email id is required");
  // 59 frames are about 0.98 s, just short of the one-second wait; the three after them bring it
  // to about 1.03 s, just past it.
  for (int i = 0; i < 59; ++i) engine.step(1.0f / 60.0f);
  EXPECT_EQ(text.text(), "Email id is required");
  for (int i = 0; i < 3; ++i) engine.step(1.0f / 60.0f);
  EXPECT_EQ(text.text(), "");
  EXPECT_EQ(waits(engine), 1u);

  text.setText("User not found");
  for (int i = 0; i < 62; ++i) engine.step(1.0f / 60.0f);
  EXPECT_EQ(text.text(), "");
  // One more than before: the 62 frames for the second warning scheduled a single further clear.
  EXPECT_EQ(waits(engine), 2u);
}

TEST(EmptyString, WithoutATextNothingIsScheduled) {
  engine::Engine engine;
  auto& clearer = engine.createObject("Nothing").addComponent<EmptyString>();
  clearer.waitTime = 0.5f;
  // Two seconds, four times the wait, so a clear scheduled in spite of the missing text would have
  // shown up in the log.
  for (int i = 0; i < 120; ++i) engine.step(1.0f / 60.0f);
  EXPECT_FALSE(clearer.isInvoking());
  EXPECT_EQ(waits(engine), 0u);
}

}  // namespace
