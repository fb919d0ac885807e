#pragma once
// The weapons' steps on the HUD's power reel, the active scene object named "PowerReel". Each step
// finds the reel by name; on a device where it is not shown (another player's copy of a car gets
// remote calls whatever this reel shows) the step does nothing.
namespace engine {
class Engine;
}

namespace arcade::powerreel {

// Disables the reel's Slots, so it keeps its current symbols.
void stop(engine::Engine& engine);
// Shows or hides the reel's child 1, the sign that a power-up is in use.
void showInUse(engine::Engine& engine, bool shown);
// Hides the whole reel.
void hide(engine::Engine& engine);
// Lets an enabled reel start its next spin.
void release();

}  // namespace arcade::powerreel
