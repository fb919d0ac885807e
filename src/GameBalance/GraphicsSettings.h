#pragma once
// The graphics settings asset (target frame rates of desktop and mobile builds). It is the kit's
// own record, which the kit's options apply whenever the quality is set; the game names it here.
#include "platform/kit/KitSettings.h"

namespace GameBalance {

using GraphicsSettings = kit::GraphicsSettings;

}  // namespace GameBalance
