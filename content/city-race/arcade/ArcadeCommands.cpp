/*
 * Turns the race HUD into one line of text and lets console commands wait on that line or press
 * its power buttons. The line is rebuilt from the live race for every print and every test of a
 * wait, so both see the same words. One table ties power words to button names; it serves both to
 * read the reel's symbols and to find the button to press. Self-play enters through useDealtPower,
 * which shares the reel reading and the pressing with the commands.
 */
#include "content/city-race/arcade/ArcadeCommands.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "arcade/pickups/OilSpillManager.h"
#include "arcade/pickups/Reel.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "content/city-race/arcade/CarProbeCommands.h"
#include "content/city-race/arcade/TrafficCommands.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneObjectNames.h"
#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/kit/CarController.h"
#include "race/GameController.h"
#include "race/laps/LapController.h"
#include "race/laps/Timer.h"
#include "race/scenery/FindOBJ.h"

namespace cityrace {
namespace {

using console::Arguments;
using console::Outcome;
using console::Session;

struct Power {
  const char* word;
  std::vector<const char*> buttons;  // the HUD buttons that use it
};

const std::vector<Power>& powers() {
  // Bullets must stay first, because the fire command takes the front entry. The words are what
  // scripts type and what the view shows, and the button names must match the HUD objects exactly.
  static const std::vector<Power> all{{"bullets", {"BulletFire"}},
                                      {"missile", {"MissileFire"}},
                                      {"bolt", {"LightBolt", "LightBolt1", "LightBolt2"}},
                                      {"nitro", {"Nos"}},
                                      {"shield", {"shield"}},
                                      {"oil", {"oilSpillButton"}},
                                      {"ghost", {"Gosht"}}};
  return all;
}

// Null when the name belongs to no power. The result points into the static table, so callers may
// keep it.
const Power* powerOfButton(const std::string& name) {
  for (const Power& power : powers()) {
    for (const char* button : power.buttons) {
      if (name == button) return &power;
    }
  }
  return nullptr;
}

engine::SceneObject* hudObject(engine::Engine& engine, const char* name) {
  engine::SceneObject* canvas = engine.find(foundation::objectNames::Canvas);
  return canvas != nullptr ? race::FindOBJ::findit(*canvas, name) : nullptr;
}

// A stopped reel shows the symbol that sits on its window's row.
bool inView(const engine::SceneObject& symbol) {
  // The layout is window, strip, symbol. A symbol without both ancestors is never in view; with
  // the window at y 100, one at 100.4 is in view and one at 101 is not.
  const engine::Transform* strip = symbol.transform().parent();
  const engine::Transform* window = strip != nullptr ? strip->parent() : nullptr;
  return window != nullptr && std::fabs(symbol.transform().position().y - window->position().y) < 1.0f;
}

// The order of the tests decides the answer: a hidden reel is reported before its sign is looked
// at, and a shown sign wins over reels that still spin. "dealt" is what remains.
std::string reelState(engine::SceneObject* reel) {
  if (reel == nullptr || !reel->activeInHierarchy()) return "hidden";
  // The sign is found by its position as the second child, so reordering the reel's children
  // changes what is read here.
  if (engine::Transform* sign = reel->transform().child(1); sign != nullptr && sign->sceneObject().activeSelf()) {
    return "in-use";
  }
  for (const arcade::Reel* strip : reel->getComponentsInChildren<arcade::Reel>()) {
    if (strip->spin) return "spinning";
  }
  return "dealt";
}

// The powers of the symbols in view, reel by reel ("-" for a reel that shows none).
std::string symbolsInView(engine::SceneObject* reel) {
  if (reel == nullptr || !reel->activeInHierarchy()) return "-";
  std::string view;
  for (const arcade::Reel* strip : reel->getComponentsInChildren<arcade::Reel>()) {
    // Stays "-" unless a symbol with a known power sits on the row; should two do so, the later
    // child wins.
    std::string shown = "-";
    for (const engine::Transform* symbol : strip->transform().children()) {
      const Power* power = powerOfButton(symbol->sceneObject().name());
      if (power != nullptr && inView(symbol->sceneObject())) shown = power->word;
    }
    // Commas without spaces keep the view a single word, such as "missile,-,oil", which wait-hud
    // can match whole.
    view += (view.empty() ? "" : ",") + shown;
  }
  return view.empty() ? "-" : view;
}

// Looks at the part's own switch only, not at its parents'; an unset reference counts as not
// shown.
bool shown(const engine::Ref<engine::SceneObject>& part) { return part && part->activeSelf(); }

// Words come in the fixed order below, so nitro and ghost together read "nitro,ghost". Bullets and
// missiles are not reported here.
std::string powersAtWork(engine::Engine& engine, const arcade::PlayerWeapon* weapon) {
  if (weapon == nullptr) return "none";
  std::vector<const char*> working;
  if (shown(weapon->LightBoltObj)) working.push_back("bolt");
  if (weapon->IsNOS) working.push_back("nitro");
  if (shown(weapon->Shield)) working.push_back("shield");
  if (spillOnTheRoad(engine, *weapon) != nullptr) working.push_back("oil");
  if (shown(weapon->GhostPlayer)) working.push_back("ghost");
  std::string line;
  for (const char* word : working) line += (line.empty() ? "" : ",") + std::string(word);
  return line.empty() ? "none" : line;
}

// Works outside a race too: without a player's car the line still has its fields, with power=none
// and position=0, and a missing timer reads 0.0.
std::string hudLine(engine::Engine& engine) {
  kit::CarController* car = race::GameController::InGameScene() ? race::GameController::PlayerCar() : nullptr;
  const arcade::PlayerWeapon* weapon = car != nullptr ? car->getComponent<arcade::PlayerWeapon>() : nullptr;
  const race::Timer* timer = engine.findObjectOfType<race::Timer>();
  engine::SceneObject* reel = hudObject(engine, foundation::objectNames::PowerReel);
  char time[32];
  // One decimal, so 42.37 becomes time=42.4, and a script waiting on the time must write it in
  // that form.
  std::snprintf(time, sizeof time, "%.1f", timer != nullptr ? timer->timeRemaining : 0.0f);
  return "hud lap=" + std::to_string(race::LapController::LapCounter) + " time=" + time +
         " coins=" + std::to_string(engine.preferences().getInt(foundation::keys::Score)) +
         " missiles=" + std::to_string(arcade::PlayerWeapon::NoOfMissile) + " reel=" + reelState(reel) +
         " view=" + symbolsInView(reel) + " power=" + powersAtWork(engine, weapon) +
         " position=" + std::to_string(car != nullptr ? car->positioning().racePosition() : 0);
}

Outcome printHud(Session& session, Arguments) {
  session.out() << hudLine(session.engine()) << '\n';
  return Outcome::ok();
}

// Waits until the `hud` line holds WORD as one of its words (`reel=dealt`, `lap=1`).
Outcome waitHud(Session& session, Arguments arguments) {
  const std::string wanted = arguments[0];
  const double seconds = Session::waitSeconds(arguments, 1);
  // Compares whole words, so lap=1 does not match lap=10. A word that comes and goes between two
  // tests is missed.
  const auto holds = [&session, &wanted] {
    std::istringstream words(hudLine(session.engine()));
    for (std::string word; words >> word;) {
      if (word == wanted) return true;
    }
    return false;
  };
  if (session.waitUntil(holds, seconds)) return Outcome::ok();
  return Outcome::failed("wait-hud: the hud line does not hold '" + wanted + "' within the time-out");
}

// Presses the power's button as a finger would: the one in view when the reel shows several. The
// reason when it cannot.
std::optional<std::string> press(engine::Engine& engine, const Power& power) {
  engine::ui::Button* pressed = nullptr;
  for (const char* name : power.buttons) {
    engine::SceneObject* object = hudObject(engine, name);
    auto* button = object != nullptr ? object->getComponent<engine::ui::Button>() : nullptr;
    if (button == nullptr || !object->activeInHierarchy()) continue;
    // The first active button is taken even when out of view, so buttons that sit on no reel work
    // too. A later one replaces it only when in view: with LightBolt off the row and LightBolt1 on
    // it, LightBolt1 is pressed.
    if (pressed == nullptr || inView(*object)) pressed = button;
  }
  if (pressed == nullptr) return std::string("the ") + power.word + " button is not shown";
  if (!pressed->click()) return std::string("the ") + power.word + " button takes no press now";
  return std::nullopt;
}

// Turns the reason for a refusal into a failed command; an empty reason means the press went
// through.
Outcome press(Session& session, const Power& power) {
  const auto refused = press(session.engine(), power);
  return refused ? Outcome::failed(*refused) : Outcome::ok();
}

Outcome fire(Session& session, Arguments) { return press(session, powers().front()); }

Outcome use(Session& session, Arguments arguments) {
  for (const Power& power : powers()) {
    if (arguments[0] == power.word) return press(session, power);
  }
  // An unknown word is misuse, while a known power whose button cannot be pressed is a failure.
  return Outcome::misuse("use: no power '" + arguments[0] + "' (missile, bolt, nitro, shield, oil, ghost, bullets)");
}

}  // namespace

// The spill model rides under the car; a dropped one is left on the road.
const arcade::OilSpillManager* spillOnTheRoad(engine::Engine& engine, const arcade::PlayerWeapon& weapon) {
  for (const arcade::OilSpillManager* spill : engine.findObjectsOfType<arcade::OilSpillManager>()) {
    // Only a direct child of the weapon's own object counts as still carried; the first spill with
    // another parent, or none, is returned.
    if (spill->transform().parent() != &weapon.transform()) return spill;
  }
  return nullptr;
}

std::string useDealtPower(engine::Engine& engine) {
  engine::SceneObject* reel = hudObject(engine, foundation::objectNames::PowerReel);
  // This also rules out a null reel, which reelState calls "hidden", so the pointer can be
  // followed below.
  if (reelState(reel) != "dealt") return {};
  for (const arcade::Reel* strip : reel->getComponentsInChildren<arcade::Reel>()) {
    for (const engine::Transform* symbol : strip->transform().children()) {
      const Power* power = powerOfButton(symbol->sceneObject().name());
      // press returns nothing on success, hence the negation. A refused power lets the search go
      // on to the next symbol, and the first accepted press ends it, so one call uses at most one
      // power.
      if (power != nullptr && inView(symbol->sceneObject()) && !press(engine, *power)) return power->word;
    }
  }
  return {};
}

void addArcadeCommands(console::CommandRegistry& registry) {
  // The two numbers agree with the fewest and most arguments in the usage text. Handlers index
  // their arguments without checking the count, so keep these in step with them.
  registry.add({"hud", "", "print the race HUD: lap, time, coins, missiles, power reel, powers at work, position", 0, 0,
                printHud});
  registry.add({"wait-hud", "WORD [S]", "advance frames until the hud line holds WORD (e.g. reel=dealt, lap=1)", 1, 2,
                waitHud});
  registry.add({"fire", "", "press the HUD's fire button", 0, 0, fire});
  registry.add({"use", "POWER", "press a power's HUD button: missile, bolt, nitro, shield, oil, ghost or bullets", 1, 1,
                use});
  addCarProbeCommands(registry);
  addTrafficCommands(registry);
}

}  // namespace cityrace
