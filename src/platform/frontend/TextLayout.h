#pragma once
// Lays out a text's runs (one style each) in a rectangle: words wrap at the rectangle's width
// (a word wider than the whole line stays on its own line), "\n" breaks a line, and the block is
// placed by the text's alignment. Pure arithmetic over a measuring function, so the drawing code
// and the tests share it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/media/Color.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/Text.h"

namespace frontend {

struct TextStyle {
  float size = 14.0f;  // pixels
  bool bold = false;
};

// The width in pixels of a piece of text in a style.
using MeasureText = std::function<float(std::string_view text, const TextStyle& style)>;

struct PlacedText {
  std::string text;
  engine::Color color;
  TextStyle style;
  glm::vec2 offset{0.0f};  // its top left, from the rectangle's top left, y down
};

struct TextBlock {
  std::vector<PlacedText> pieces;
  glm::vec2 size{0.0f};    // of the laid-out block
  glm::vec2 end{0.0f};     // the pen after the last character (where a caret goes), y at its line's top
  float endLineHeight = 0.0f;
};

inline constexpr float lineSpacing = 1.15f;  // line height per pixel of font size

// runs: the text's runs; baseSize: the text's font size in pixels (a run's size tag, scaled by
// scale, replaces it); box: the rectangle's size in pixels.
TextBlock layoutText(const std::vector<engine::ui::TextRun>& runs, float baseSize, float scale, bool baseBold,
                     engine::ui::TextAnchor alignment, glm::vec2 box, const MeasureText& measure);

}  // namespace frontend
