/*
 * Reads back what the game shows and stores, and ends it on request. `print` and `expect` take
 * their text from the same describe call, so what `print` shows after the path is what `expect`
 * compares, character for character. None of these commands steps a frame.
 */
#include <ostream>

#include "platform/console/CommandRegistry.h"
#include "platform/console/CoreCommands.h"
#include "platform/console/ObjectView.h"
#include "platform/console/ScriptLine.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"

namespace console {

namespace {

Outcome print(Session& session, Arguments arguments) {
  session.out() << arguments[0] << ": " << describe(session.object(arguments[0])) << '\n';
  return Outcome::ok();
}

// Looks once, at the present state. An unknown path is a misuse (exit status 2), a different text
// a failure (1); both texts are quoted in the message so that stray blanks show.
Outcome expect(Session& session, Arguments arguments) {
  const std::string actual = describe(session.object(arguments[0]));
  if (actual == arguments[1]) return Outcome::ok();
  return Outcome::failed("expect " + arguments[0] + ": expected " + quoteWord(arguments[1]) + ", got " +
                         quoteWord(actual));
}

// The store answers a read of another type with the default, so two different defaults tell the
// type of the stored value.
Outcome pref(Session& session, Arguments arguments) {
  const std::string& key = arguments[0];
  const engine::PreferenceStore& store = session.engine().preferences();
  std::ostream& out = session.out();
  out << "pref " << key << ' ';
  // An absent key is ruled out first, since it too would answer with the defaults and look like a
  // string. A stored int 7 reads as 7 both times; a stored string gives 0 and 1, then 0.0 and 1.0,
  // and falls through to the last branch.
  if (!store.hasKey(key)) {
    out << "missing\n";
  } else if (store.getInt(key, 0) == store.getInt(key, 1)) {
    out << "int " << store.getInt(key) << '\n';
  } else if (store.getFloat(key, 0.0f) == store.getFloat(key, 1.0f)) {
    out << "float " << formatNumber(store.getFloat(key)) << '\n';
  } else {
    out << "string " << quoteWord(store.getString(key)) << '\n';
  }
  return Outcome::ok();
}

Outcome log(Session& session, Arguments) {
  // Moves only the print cursor, so lines shown here can still be matched by `wait-log`.
  for (const engine::LogEntry& entry : session.logTail().takeUnprinted()) {
    session.out() << "log " << engine::levelName(entry.level) << ' ' << entry.text << '\n';
  }
  return Outcome::ok();
}

Outcome quit(Session& session, Arguments) {
  // Both steps are needed: this one asks the game to quit, and the Quit outcome ends the script
  // with 0 and without the message about skipped lines.
  session.engine().application().quit();
  return Outcome::quit();
}

Outcome help(Session& session, Arguments) {
  for (const Command* command : session.registry().all()) {
    session.out() << command->name << (command->usage.empty() ? "" : " " + command->usage) << "  -- "
                  << command->summary << '\n';
  }
  return Outcome::ok();
}

}  // namespace

void addStateCommands(CommandRegistry& registry) {
  registry.add({"print", "PATH", "print what the scene object shows: <PATH>: <text or state>", 1, 1, print});
  // Exactly two arguments, so a TEXT with blanks has to be quoted in the script; unquoted, its
  // second word is one too many and the usage is reported.
  registry.add({"expect", "PATH TEXT", "fail (exit status 1) unless `print PATH` would show TEXT", 2, 2, expect});
  registry.add({"pref", "KEY", "print a stored preference: pref <KEY> int|float|string <value>, or missing", 1, 1,
                pref});
  registry.add({"log", "", "print the log lines since the last `log`: log <level> <text>", 0, 0, log});
  registry.add({"quit", "", "quit the game and end the script (exit status 0)", 0, 0, quit});
  registry.add({"help", "", "list the commands", 0, 0, help});
}

}  // namespace console
