/*
 * Fills the version label once, at start; without a text component to write to, it does nothing.
 */
#include "menus/VersionText.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"

namespace menus {

void VersionText::start() {
  if (engine::ui::Text* text = m_VersionText.get()) text->setText(std::string(caption) + ": " + engine().application().version());
}

}  // namespace menus
