#pragma once
// The typefaces UI texts are drawn in: a regular and a bold face, each baked at a few sizes into
// the drawing library's atlas; a text uses the smallest baked size at least as large as it needs,
// scaled down. Without the system's typeface files it falls back to the next family or the
// built-in bitmap font, and says so in note().
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend/TextLayout.h"
#include "platform/engine/ui/Typefaces.h"

struct ImFont;

namespace frontend {

class UiFonts {
 public:
  // Adds the faces to the current drawing context's atlas (before its texture is made).
  UiFonts();

  ImFont* pick(const TextStyle& style) const;
  float measure(std::string_view text, const TextStyle& style) const;
  bool fromSystem() const noexcept { return fromSystem_; }
  // What was missing and what is drawn instead; empty when the game's own face was found.
  const std::string& note() const noexcept { return note_; }

 private:
  struct Baked {
    float size;
    ImFont* regular;
    ImFont* bold;
  };
  std::vector<Baked> baked_;
  bool fromSystem_ = false;
  std::string note_;
};

}  // namespace frontend
