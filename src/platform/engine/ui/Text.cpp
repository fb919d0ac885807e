/*
 * Strips markup through stripRichText, or returns a plain copy.
 */
#include "platform/engine/ui/Text.h"

#include "platform/engine/ui/RichText.h"

namespace engine::ui {

std::string Text::plainText() const { return richText_ ? stripRichText(text_) : text_; }

}  // namespace engine::ui
