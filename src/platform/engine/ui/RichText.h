#pragma once
// The markup of rich texts: <color=#RRGGBB>..</color> (also #RRGGBBAA, a colour name, or the
// value in quotes), <b>..</b>, <i>..</i> and <size=N>..</size>. A tag that is malformed or closes
// nothing is shown as written; a tag left open runs to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/media/Color.h"

namespace engine::ui {

struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool italic = false;
  std::optional<int> size;  // font size when a size tag is open
};

// Splits marked-up text into runs of one style, for drawing; baseColor is the text's own colour.
std::vector<TextRun> parseRichText(std::string_view text, Color baseColor);
// The text without its markup, as a player reads it.
std::string stripRichText(std::string_view text);

}  // namespace engine::ui
