#pragma once
// Where the kit race's heads-up texts stand on the screen and how they look: the player's place and
// lap at the top left, the speed at the bottom right, the track's name over the intro, the
// countdown's number in the middle, the results of the end-of-race screen. The HUD's objects are
// found by their names; the ones that are missing are left out.
namespace engine {
class Engine;
}

namespace kitrace {

void layOutRaceHud(engine::Engine& engine);
void layOutRegimeHud(engine::Engine& engine);

}  // namespace kitrace
