/*
 * Adds a console command that finds the scene's car spawner, picks one of two of its weapon
 * buttons by word and invokes that button's click binding.
 */
#include "arcade/spawner/PowerCommands.h"

#include <ostream>
#include <string>

#include "arcade/spawner/TrafficVehicleController.h"
#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"

namespace arcade {
namespace {

using console::Outcome;

// Reads arguments[0] without a count check, so the caller must have made sure that one argument is
// there.
Outcome power(console::Session& session, console::Arguments arguments) {
  const std::string& which = arguments[0];
  auto* spawner = session.engine().findObjectOfType<TrafficVehicleController>();
  if (spawner == nullptr || !spawner->vehicle) return Outcome::failed("power: no player's car in this scene");
  // Points at the button's Ref so that two failures stay apart: a null pointer is an unknown word,
  // an empty Ref a button missing from the display.
  const engine::Ref<engine::ui::Button>* button = which == "oil"     ? &spawner->oilSpillButton
                                                  : which == "ghost" ? &spawner->Gosht
                                                                     : nullptr;
  if (button == nullptr) return Outcome::misuse("power: expected oil or ghost");
  if (!*button) return Outcome::failed("power: the heads-up display has no " + which + " button");
  // The button's own binding: before "GO!" it does nothing, as a player's tap.
  (*button)->onClick().invoke();
  session.out() << "power " << which << '\n';
  return Outcome::ok();
}

}  // namespace

void addPowerCommands(console::CommandRegistry& registry) {
  registry.add({"power", "oil|ghost", "use the player's car's oil spill or ghost mode as its heads-up button does", 1, 1,
                power});
}

}  // namespace arcade
