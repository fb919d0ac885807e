#pragma once
// The sound a run starts with: the stored music and effects volumes applied to the mixer, and the
// interface click on every button a player clicks.
namespace menucontent {

// Call once per run, with the engine running and the menu templates registered.
void startGameSound();
// Buttons fall silent again (a run's sound ends before its engine does).
void stopInterfaceClicks();

}  // namespace menucontent
