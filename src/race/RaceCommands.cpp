/*
 * Turns console words into calls on the race set-up and prints the race's state as text. Printing
 * and waiting both build on raceStateLines, so a word seen in the printed state can be waited for
 * as it stands. Opening a race parses the optional words, passes them to openKitRace, then
 * advances the session until the race scene is up before it reports the car count.
 */
#include "race/RaceCommands.h"

#include <ostream>
#include <sstream>

#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"
#include "platform/kit/LoadingScreen.h"
#include "race/GameController.h"
#include "race/RaceSetup.h"

namespace race {
namespace {

using console::Arguments;
using console::Outcome;
using console::Session;

Outcome printRace(Session& session, Arguments) {
  for (const std::string& line : raceStateLines()) session.out() << line << '\n';
  return Outcome::ok();
}

// Waits until one of the `race` lines holds WORD as one of its words (`started=1`, `count=2`).
Outcome waitRace(Session& session, Arguments arguments) {
  // Whole words are compared, so `lap=1` does not match `lap=10`. The lines are not told apart, so
  // `lap=1` is met by whichever car's line holds it first.
  const std::string wanted = arguments[0];
  const double seconds = arguments.size() > 1 ? Session::number(arguments[1], "the time-out") : Session::defaultWaitSeconds;
  const auto holds = [&wanted] {
    for (const std::string& line : raceStateLines()) {
      std::istringstream words(line);
      for (std::string word; words >> word;) {
        if (word == wanted) return true;
      }
    }
    return false;
  };
  if (session.waitUntil(holds, seconds)) return Outcome::ok();
  return Outcome::failed("wait-race: no race line holds '" + wanted + "' within the time-out");
}

// A missing word and `-` both become empty, which later means the default: `race-setup - - 5
// manual` keeps the first car and first track, with five rivals and no AI driver on the player's
// car.
std::string word(Arguments arguments, std::size_t index) {
  return index < arguments.size() && arguments[index] != "-" ? arguments[index] : std::string();
}

Outcome setUpRace(Session& session, Arguments arguments) {
  if (arguments.size() == 1 && arguments[0] == "list") {
    for (const std::string& line : raceChoices()) session.out() << line << '\n';
    return Outcome::ok();
  }
  RaceSetupChoice choice;
  choice.car = word(arguments, 0);
  choice.track = word(arguments, 1);
  if (const std::string rivals = word(arguments, 2); !rivals.empty()) {
    choice.rivals = static_cast<int>(Session::wholeNumber(rivals, "the number of rivals"));
  }
  if (const std::string driver = word(arguments, 3); !driver.empty()) {
    // Checked before openKitRace, so a mistyped driver leaves the earlier hand-over untouched.
    if (driver != "auto" && driver != "manual") return Outcome::misuse("race-setup: the driver is auto or manual, not '" + driver + "'");
    choice.aiDrivesPlayer = driver == "auto";
  }
  if (const std::optional<std::string> refused = openKitRace(choice)) return Outcome::misuse("race-setup: " + *refused);
  // openKitRace only starts the load, while the scene name and car count printed below need the
  // new scene, so both conditions must hold in the same check.
  const bool ready = session.waitUntil([] { return kit::LoadingScreen::instance().loaded() && GameController::InGameScene(); },
                                       Session::defaultWaitSeconds);
  if (!ready) return Outcome::failed("race-setup: the race scene did not load within 30 s");
  engine::Log& log = session.engine().log();
  // A short grid is recognised by its logged text alone, so this string must stay in step with the
  // message that is logged.
  if (log.capture().contains(engine::LogLevel::Error, "CarPositions less loaded cars count")) {
    return Outcome::failed("race-setup: the track's grid holds fewer slots than the cars asked for");
  }
  session.out() << "race-setup scene=" << session.engine().scenes().activeScene().name()
                << " cars=" << GameController::AllCars().size() << " driver=" << (choice.aiDrivesPlayer ? "auto" : "manual")
                << '\n';
  return Outcome::ok();
}

}  // namespace

void addRaceCommands(console::CommandRegistry& registry) {
  registry.add({"race", "", "print the race: started, ended, paused, then each car in race order", 0, 0, printRace});
  registry.add({"wait-race", "WORD [S]", "advance frames until a line of `race` holds WORD (e.g. started=1, count=2)",
                1, 2, waitRace});
  registry.add({"race-setup", "[CAR|-] [TRACK|-] [AI|-] [auto|manual] | list",
                "open a kit race as a single-player race (defaults: first car, first track, 3 rivals, auto)", 0, 4,
                setUpRace});
}

}  // namespace race
