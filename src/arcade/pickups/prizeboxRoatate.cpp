/*
 * Turns its object each frame by V times speed, 50 degrees per second about each own axis with the
 * defaults.
 */
#include "arcade/pickups/prizeboxRoatate.h"

#include "platform/engine/Engine.h"

namespace arcade {

void prizeboxRoatate::update() { transform().rotate(V * speed * engine().time().deltaTime(), engine::Space::Self); }

}  // namespace arcade
