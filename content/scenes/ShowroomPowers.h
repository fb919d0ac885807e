#pragma once
// The showroom's power-up showcase: a panel with a small power reel (it spins once when the screen
// opens) over the buttons "SHIELD", "OIL SPILL" and "GHOST", and the arcade::powerAnim behaviour
// that they drive, wired to the display car's parts: the shield bubble, the car's look and paint,
// its gun and wheels, the driver and the mechanic. The oil button also lays the spill under the
// car; the ghost button dresses all four wheels (the demonstration itself dresses one) and lets
// the paint show the see-through material. After a
// power the panel shows "AGAIN", which opens the showroom afresh, the car in its own look.
namespace engine {
class SceneObject;
}

namespace content {

struct ShowroomStage;

void addPowerShowcase(engine::SceneObject& canvas, const ShowroomStage& stage);

}  // namespace content
