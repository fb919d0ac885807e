#pragma once
// Marks the track entry of the main menu's track chooser; it has no fields and no code of its own.
#include "platform/engine/Behaviour.h"

namespace menus {

class TrackPresetUI final : public engine::Behaviour {};

}  // namespace menus
