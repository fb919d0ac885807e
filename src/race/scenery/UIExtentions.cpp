/*
 * Passes the alpha on to the graphic's own setter as given, without clamping it here.
 */
#include "race/scenery/UIExtentions.h"

#include "platform/engine/ui/Graphic.h"

namespace race::UIExtentions {

void SetAlpha(engine::ui::Graphic& graphic, float newAlpha) { graphic.setAlpha(newAlpha); }

}  // namespace race::UIExtentions
