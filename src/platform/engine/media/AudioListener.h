#pragma once
// The point the player hears from: the front end mixes placed sounds relative to the active and
// enabled listener's transform. A scene is expected to hold one.
#include "platform/engine/Component.h"

namespace engine {

class AudioListener final : public Component {};

}  // namespace engine
