/*
 * Advances the game by a set number of frames or until a condition holds. The wait commands hand
 * Session::waitUntil a predicate that it polls before each frame, and turn a false answer into a
 * failure message. Limits are counted in frames, not in wall-clock time, so a slow machine gets as
 * many frames as a fast one.
 */
#include "platform/console/CommandRegistry.h"
#include "platform/console/CoreCommands.h"
#include "platform/console/ObjectPath.h"
#include "platform/console/ObjectView.h"
#include "platform/console/ScriptLine.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"

namespace console {

namespace {

// The narrowing keeps the message short: a limit of 0.1 was read as a float, and prints as "0.1 s"
// again.
std::string secondsText(double seconds) { return formatNumber(static_cast<float>(seconds)) + " s"; }

Outcome frames(Session& session, Arguments arguments) {
  // A quit may cut this short; the result is dropped because Session::run tests for a quit after
  // an Ok outcome.
  session.advance(Session::wholeNumber(arguments[0], "the frame count"));
  return Outcome::ok();
}

// Frames of 1/60 s whatever the time scale, so a paused game still moves on in real time.
Outcome seconds(Session& session, Arguments arguments) {
  const float s = Session::number(arguments[0], "the seconds");
  if (s < 0.0f) return Outcome::misuse("the seconds must not be negative");
  // 1.5 s gives 90 frames.
  session.advance(framesFor(s));
  return Outcome::ok();
}

Outcome waitScene(Session& session, Arguments arguments) {
  const std::string& wanted = arguments[0];
  // Without this check a misspelt name would use up the whole limit and then count as a failed
  // wait instead of a misuse.
  requireKnownScene(session, wanted);
  const double limit = Session::waitSeconds(arguments, 1);
  engine::SceneManager& scenes = session.engine().scenes();
  if (session.waitUntil([&] { return sceneMatches(scenes.activeScene(), wanted); }, limit)) return Outcome::ok();
  const engine::Scene& active = scenes.activeScene();
  return Outcome::failed("wait-scene " + wanted + ": not reached within " + secondsText(limit) + " (active: " +
                         active.name() + " " + std::to_string(active.buildIndex()) + ")");
}

Outcome waitText(Session& session, Arguments arguments) {
  const std::string& path = arguments[0];
  const std::string& wanted = arguments[1];
  const double limit = Session::waitSeconds(arguments, 2);
  std::string seen;
  bool found = false;
  const auto matches = [&] {
    // Looked up afresh at each poll, because the object may appear, vanish or be replaced while
    // frames pass. findByPath answers null for a missing object, where Session::object would throw
    // and end the wait.
    const engine::SceneObject* object = findByPath(session.engine(), path);
    if (object == nullptr) return false;
    found = true;
    seen = describe(*object);
    return seen == wanted;
  };
  if (session.waitUntil(matches, limit)) return Outcome::ok();
  // found and seen keep their last values when the object vanishes, so the message can show a text
  // from before that.
  const std::string last = found ? "last seen " + quoteWord(seen) : "no scene object at that path";
  return Outcome::failed("wait-text " + path + " " + quoteWord(wanted) + ": not seen within " + secondsText(limit) +
                         " (" + last + ")");
}

Outcome waitLog(Session& session, Arguments arguments) {
  const std::string& text = arguments[0];
  const double limit = Session::waitSeconds(arguments, 1);
  // A match moves the cursor past its line, so two equal `wait-log` commands in a row need two
  // such lines. A line logged before this command counts too if it was not passed yet, and then no
  // frame is stepped.
  if (session.waitUntil([&] { return session.logTail().matchNext(text); }, limit)) return Outcome::ok();
  return Outcome::failed("wait-log " + quoteWord(text) + ": no such log line within " + secondsText(limit));
}

}  // namespace

void addTimeCommands(CommandRegistry& registry) {
  registry.add({"frames", "N", "advance N frames of 1/60 s", 1, 1, frames});
  registry.add({"seconds", "S", "advance S x 60 frames of 1/60 s, whatever the time scale", 1, 1, seconds});
  // The higher maximum leaves room for the optional limit, which waitSeconds reads at index 1 here
  // and at index 2 for `wait-text`.
  registry.add({"wait-scene", "NAME|INDEX [S]", "advance frames until the scene is active (up to S s, 30 by default)",
                1, 2, waitScene});
  registry.add({"wait-text", "PATH TEXT [S]", "advance frames until `print PATH` shows TEXT", 2, 3, waitText});
  registry.add({"wait-log", "TEXT [S]",
                "advance frames until a log line not matched before contains TEXT (lines are matched in order)", 1,
                2, waitLog});
}

}  // namespace console
