/*
 * Reads a script line by line, splits each into words, looks the first up in the registry and runs
 * the command with the rest. Commands report back through an Outcome, which the loop turns into an
 * exit status. The argument helpers throw CommandError instead, and execute turns that into an
 * Outcome too, so a command body needs no error paths for them. Game time moves only when a
 * command steps frames through advance or waitUntil.
 */
#include "platform/console/Session.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <thread>

#include "platform/console/CommandRegistry.h"
#include "platform/console/ObjectPath.h"
#include "platform/console/ScriptLine.h"
#include "platform/engine/Engine.h"

namespace console {

// For example, 0.5 s gives 30 frames and 0.02 s (1.2 frames) gives 1.
long framesFor(double seconds) { return std::lround(seconds * 60.0); }

Session::Session(engine::Engine& engine, const CommandRegistry& registry, std::function<void()> stepFrame,
                 std::ostream& out, std::ostream& err)
    : engine_(engine), registry_(registry), stepFrame_(std::move(stepFrame)), out_(out), err_(err),
      logTail_(engine.log()) {}

int Session::run(std::istream& script) {
  std::string text;
  int number = 0;
  while (std::getline(script, text)) {
    // Counted before blank and comment lines are skipped, so reported numbers match the script.
    ++number;
    const SplitResult split = splitWords(text);
    Outcome outcome;
    if (split.error) {
      outcome = Outcome::misuse(*split.error);
    } else if (split.words.empty()) {
      continue;
    } else if (const Command* command = registry_.find(split.words.front())) {
      // The command's own name is dropped, so arguments[0] is the first word after it.
      outcome = execute(*command, Arguments(split.words).subspan(1));
    } else {
      outcome = Outcome::misuse("unknown command '" + split.words.front() + "' (`help` lists them)");
    }
    // Flushed before any error is written, so the command's output comes out ahead of its message.
    out_.flush();
    switch (outcome.status) {
      case Status::Ok:
        // Only a successful command gets here: a failure keeps its status 1 or 2 even if the game
        // has also quit. Commands such as drag rely on this by returning Ok when a quit cuts them
        // short.
        if (gameQuit()) {
          err_ << "line " << number << ": the game quit; the rest of the script is skipped\n";
          return 0;
        }
        continue;
      case Status::Quit: return 0;
      case Status::Failed: err_ << "line " << number << ": " << outcome.message << '\n'; return 1;
      case Status::Misuse: err_ << "line " << number << ": " << outcome.message << '\n'; return 2;
    }
  }
  return 0;
}

Outcome Session::execute(const Command& command, Arguments arguments) {
  const auto count = static_cast<int>(arguments.size());
  // A negative maxArguments means no upper limit. Commands can index up to minArguments without
  // checking.
  if (count < command.minArguments || (command.maxArguments >= 0 && count > command.maxArguments)) {
    return Outcome::misuse("usage: " + command.name + (command.usage.empty() ? "" : " " + command.usage));
  }
  try {
    return command.run(*this, arguments);
  } catch (const CommandError& error) {
    return error.outcome;
  }
}

bool Session::gameQuit() const { return engine_.application().quitRequested(); }

bool Session::advance(long frames) {
  for (long i = 0; i < frames; ++i) {
    if (gameQuit()) return false;
    stepFrame_();
  }
  // Checked again because the last frame may itself have asked to quit.
  return !gameQuit();
}

bool Session::waitUntil(const std::function<bool()>& done, double seconds) {
  using Clock = std::chrono::steady_clock;
  const long limit = framesFor(seconds);
  const Clock::time_point start = Clock::now();
  const auto realLimit = std::chrono::duration<double>(seconds);
  const auto frameDuration = std::chrono::duration<double>(frameSeconds);
  for (long i = 0;; ++i) {
    if (done()) return true;
    if (gameQuit()) return false;
    // With seconds = 0 the limit is 0 and the real time is already used up, so done() is tested
    // once and no frame runs.
    if (i >= limit) {
      // Headless frames outrun the clock, so a server's answer that takes real milliseconds may not
      // have come yet. Once the game time is used up, frames go at real-time pace until the real
      // time is used up too.
      if (Clock::now() - start >= realLimit) return false;
      std::this_thread::sleep_for(frameDuration);
    }
    stepFrame_();
  }
}

long Session::wholeNumber(const std::string& word, const char* what) {
  long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it can't use, so the end check is what rejects "12x".
  if (error != std::errc() || end != word.data() + word.size() || value < 0) {
    throw CommandError{Outcome::misuse(std::string(what) + " must be a whole number of 0 or more, not '" + word + "'")};
  }
  return value;
}

float Session::number(const std::string& word, const char* what) {
  float value = 0.0f;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars accepts "inf" and "nan", hence the finite check.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw CommandError{Outcome::misuse(std::string(what) + " must be a number, not '" + word + "'")};
  }
  return value;
}

double Session::waitSeconds(Arguments arguments, std::size_t index) {
  if (arguments.size() <= index) return defaultWaitSeconds;
  const float seconds = number(arguments[index], "the time-out");
  if (seconds < 0.0f) throw CommandError{Outcome::misuse("the time-out must not be negative")};
  return seconds;
}

engine::SceneObject& Session::object(const std::string& path) {
  engine::SceneObject* found = findByPath(engine_, path);
  if (found == nullptr) throw CommandError{Outcome::misuse("no scene object at path '" + path + "'")};
  return *found;
}

}  // namespace console
