#pragma once
// The scenes' display behaviours: two kinds that do the same, each with its own Pvolume, placed
// on the post-processing volumes of the scenes that apply the display settings.
#include "menus/DisplayValuesApplier.h"

namespace menus {

using DisplayController = DisplayValues<struct DisplayControllerTag>;
using DisplayControler = DisplayValues<struct DisplayControlerTag>;

}  // namespace menus
