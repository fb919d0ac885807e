#pragma once
// Runs a console script against a running game: one command a line, frames advanced only by the
// commands that say so, every frame exactly 1/60 s. The exit status tells how it ended: 0 at the
// end of the script (or on `quit`), 1 when a wait timed out or a check failed, 2 for an unknown
// command, path or argument. Errors go to the error stream with their line number.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/console/Command.h"
#include "platform/console/LogTail.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace console {

class CommandRegistry;

class Session {
 public:
  static constexpr float frameSeconds = 1.0f / 60.0f;
  static constexpr double defaultWaitSeconds = 30.0;

  // The stepper advances the game by one frame of frameSeconds (the run loop's own step, so its
  // per-frame services run too).
  Session(engine::Engine& engine, const CommandRegistry& registry, std::function<void()> stepFrame,
          std::ostream& out, std::ostream& err);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  int run(std::istream& script);

  // For commands.
  engine::Engine& engine() noexcept { return engine_; }
  std::ostream& out() noexcept { return out_; }
  LogTail& logTail() noexcept { return logTail_; }
  const CommandRegistry& registry() const noexcept { return registry_; }

  // Steps the frames; stops early, returning false, when the game quits.
  bool advance(long frames);
  // Steps frames until done() holds (checked before each frame) or both `seconds` of frames and
  // `seconds` of real time passed (frames beyond the first `seconds` go at real-time pace).
  // Returns whether it held; a game that quits while waiting never satisfies a wait.
  bool waitUntil(const std::function<bool()>& done, double seconds);
  bool gameQuit() const;

  // Argument helpers; on bad input they throw CommandError with a Misuse outcome.
  static long wholeNumber(const std::string& word, const char* what);
  static float number(const std::string& word, const char* what);
  // The optional time-out argument of the wait commands (default 30 s).
  static double waitSeconds(Arguments arguments, std::size_t index);
  engine::SceneObject& object(const std::string& path);

 private:
  Outcome execute(const Command& command, Arguments arguments);

  engine::Engine& engine_;
  const CommandRegistry& registry_;
  std::function<void()> stepFrame_;
  std::ostream& out_;
  std::ostream& err_;
  LogTail logTail_;
};

// The frames that `seconds` of 1/60 s frames take, rounded to the nearest frame.
long framesFor(double seconds);

}  // namespace console
