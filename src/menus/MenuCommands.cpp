/*
 * Registers two console commands with the registry it is given. One finds a slider by its object
 * path and sets its value, and the other writes DisplayManager's three static values to the
 * session's output.
 */
#include "menus/MenuCommands.h"

#include <ostream>

#include "menus/DisplayManager.h"
#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Slider.h"

namespace menus {
namespace {

using console::Arguments;
using console::Outcome;
using console::Session;

// Sets the value as a player's drag would: clamped to the range, listeners told when it moved.
Outcome slide(Session& session, Arguments arguments) {
  // Arguments 0 and 1 are read without a count check here, so both must be present when the
  // handler runs.
  engine::SceneObject& object = session.object(arguments[0]);
  const float value = Session::number(arguments[1], "the slider's value");
  engine::ui::Slider* slider = object.getComponent<engine::ui::Slider>();
  if (slider == nullptr) return Outcome::misuse("slide: " + arguments[0] + " is not a slider");
  // Checked before setValue so that a disabled or hidden slider keeps its value, as it would for a
  // player.
  if (!slider->isInteractable()) return Outcome::failed("slide: " + arguments[0] + " takes no input (not interactable or not active)");
  slider->setValue(value);
  return Outcome::ok();
}

// Prints the stored settings, not the grading of the running scene, which takes them over only
// when an applier starts.
Outcome printDisplay(Session& session, Arguments) {
  session.out() << "display temperature=" << DisplayManager::Slidervalue << " tint=" << DisplayManager::TintSlidervalue
                << " contrast=" << DisplayManager::ContSlidervalue << '\n';
  return Outcome::ok();
}

}  // namespace

void addMenuCommands(console::CommandRegistry& registry) {
  registry.add({"slide", "PATH VALUE", "move a slider to VALUE as a player's drag would", 2, 2, slide});
  registry.add({"display", "", "print the display settings: temperature, tint and contrast", 0, 0, printDisplay});
}

}  // namespace menus
