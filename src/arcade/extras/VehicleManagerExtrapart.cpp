/*
 * Drives both kinds of extra part through one toggle: bumpers() and ramps() bundle a kind's part
 * list and flags with its preference key, and toggle() works on that bundle. The flags, not the
 * parts' actual state, decide whether a press shows or hides.
 */
#include "arcade/extras/VehicleManagerExtrapart.h"

#include <cstddef>

#include "foundation/PreferenceKeys.h"
#include "platform/engine/Engine.h"

namespace arcade {

namespace {
constexpr int shownOutcome = 0;
constexpr int hiddenOutcome = 1;
}  // namespace

void VehicleManagerExtrapart::start() { Vehicle = sceneObject(); }

VehicleManagerExtrapart::Variants VehicleManagerExtrapart::bumpers() {
  // The bundle holds references, so toggle() changes the flags in bumperDetails itself.
  return {bumperDetails.Bumpers, bumperDetails.IsBumper0, bumperDetails.IsBumper1, foundation::keys::BumperNumber};
}

VehicleManagerExtrapart::Variants VehicleManagerExtrapart::ramps() {
  return {rampDetails.Ramps, rampDetails.IsRamp0, rampDetails.IsRamp1, foundation::keys::RampNumber};
}

void VehicleManagerExtrapart::OnBumper(int Index) {
  bumperDetails.Index = Index;
  engine().log().info("Index" + std::to_string(Index));
  toggle(bumpers(), Index);
}

void VehicleManagerExtrapart::OnRamp(int Index) {
  rampDetails.Index = Index;
  toggle(ramps(), Index);
}

void VehicleManagerExtrapart::OnBumperOff() { hideAll(bumpers()); }

void VehicleManagerExtrapart::OnRampOff() { hideAll(ramps()); }

void VehicleManagerExtrapart::toggle(Variants variants, int Index) {
  if (Index == 2) {
    // Showing variant 2 hides no other part and leaves the flags and the stored outcome alone.
    show(variants, 2, true);
    return;
  }
  if (Index != 0 && Index != 1) return;
  bool& showsNext = Index == 0 ? variants.showsNext0 : variants.showsNext1;
  bool& otherShowsNext = Index == 0 ? variants.showsNext1 : variants.showsNext0;
  // From true/true, pressing 0 shows it and leaves false/true; pressing 1 then swaps the parts and
  // leaves true/false; pressing 1 again hides it and restores true/true.
  if (showsNext) {
    showsNext = false;
    otherShowsNext = true;
    // Has to run before show(), or the chosen part would be hidden again.
    hideAll(variants);
    show(variants, Index, true);
    engine().preferences().setInt(variants.outcomeKey, shownOutcome);
  } else {
    showsNext = true;
    show(variants, Index, false);
    engine().preferences().setInt(variants.outcomeKey, hiddenOutcome);
  }
}

void VehicleManagerExtrapart::hideAll(const Variants& variants) {
  for (const auto& part : variants.parts) {
    if (part) part->setActive(false);
  }
}

void VehicleManagerExtrapart::show(const Variants& variants, int Index, bool shown) {
  // The cast turns a negative index into a huge one, so a single bounds test covers both ends.
  const auto at = static_cast<std::size_t>(Index);
  if (at >= variants.parts.size() || !variants.parts[at]) {
    engine().log().warning(name() + ": no extra part " + std::to_string(Index) + " to switch");
    return;
  }
  variants.parts[at]->setActive(shown);
}

}  // namespace arcade
