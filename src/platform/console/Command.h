#pragma once
// A console command: its name, how it is used and what it does. Subsystems describe their own
// commands and add them to the registry from their own files.
#include <functional>
#include <span>
#include <string>
#include <utility>

namespace console {

class Session;

// How a command ended; the script's exit status follows from it.
enum class Status {
  Ok,       // go on with the next line
  Failed,   // a wait timed out or a check did not hold: exit status 1
  Misuse,   // unknown command, path or argument: exit status 2
  Quit,     // end the script now: exit status 0
};

struct Outcome {
  Status status = Status::Ok;
  std::string message;

  static Outcome ok() { return {}; }
  static Outcome quit() { return {Status::Quit, {}}; }
  static Outcome failed(std::string message) { return {Status::Failed, std::move(message)}; }
  static Outcome misuse(std::string message) { return {Status::Misuse, std::move(message)}; }
};

using Arguments = std::span<const std::string>;

struct Command {
  std::string name;
  std::string usage;      // the arguments, e.g. "PATH TEXT [S]"
  std::string summary;    // one line for `help`
  int minArguments = 0;
  int maxArguments = 0;   // -1: any number
  std::function<Outcome(Session&, Arguments)> run;
};

// Thrown by the session's helpers (argument parsing, path lookup) so commands stay short; the
// session turns it into the command's outcome.
struct CommandError {
  Outcome outcome;
};

}  // namespace console
