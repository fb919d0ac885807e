/*
 * Breaks styled runs into lines and places the pieces inside a box. layoutText cuts each run into
 * tokens and feeds them to a Builder, which measures them, starts new lines and merges neighbours
 * of one style. Only when all lines are known are the block's size and the free space computed,
 * and from these the final offsets. Until then a piece's offset holds just its x within its own
 * line.
 */
#include "platform/frontend/TextLayout.h"

#include <algorithm>

namespace frontend {

namespace {

struct Line {
  std::vector<PlacedText> pieces;
  float width = 0.0f;
  float height = 0.0f;
};

// Words, runs of spaces and line breaks, in order.
std::vector<std::string_view> tokens(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = i + 1;
    if (text[i] != '\n') {
      // Each token is all spaces, all non-spaces, or one line break: "a  b" followed by a break
      // gives "a", two spaces, "b" and the break.
      const bool space = text[i] == ' ';
      while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
    }
    out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

class Builder {
 public:
  Builder(float maxWidth, const MeasureText& measure, float emptyHeight)
      : maxWidth_(maxWidth), measure_(measure), lastHeight_(emptyHeight) {
    lines_.emplace_back();
  }

  void add(std::string_view token, const engine::Color& color, const TextStyle& style) {
    lastHeight_ = style.size * lineSpacing;
    Line* line = &lines_.back();
    if (token == "\n") {
      line->height = std::max(line->height, lastHeight_);
      lines_.emplace_back();
      fromWrap_ = false;
      return;
    }
    const bool space = token.front() == ' ';
    // Spaces where a line wrapped are not shown at the start of the next line.
    if (space && fromWrap_ && line->pieces.empty()) return;
    const float width = measure_(token, style);
    // Only a word can start a new line. With a limit of 100, a line at 80 and a word of 30 wraps,
    // since 110 is too wide; on a line of width 0 the word stays however wide it is.
    if (!space && line->width > 0.0f && line->width + width > maxWidth_) {
      trimTrailingSpace(*line);
      lines_.emplace_back();
      line = &lines_.back();
      fromWrap_ = true;
    }
    line->height = std::max(line->height, lastHeight_);
    PlacedText* last = line->pieces.empty() ? nullptr : &line->pieces.back();
    // Tokens of the same look join the previous piece, so a line in one style becomes a single
    // piece.
    if (last && last->color == color && last->style.size == style.size && last->style.bold == style.bold) {
      last->text += token;
    } else {
      line->pieces.push_back({std::string(token), color, style, {line->width, 0.0f}});
    }
    line->width += width;
  }

  // Empty lines are as tall as the text around them.
  std::vector<Line>& lines() {
    for (Line& line : lines_) {
      // A line closed by a break already got its height in add, so this serves a last line without
      // text, such as the one after a trailing break or that of an empty text.
      if (line.height == 0.0f) line.height = lastHeight_;
    }
    return lines_;
  }

 private:
  void trimTrailingSpace(Line& line) {
    if (line.pieces.empty()) return;
    PlacedText& last = line.pieces.back();
    const std::size_t end = last.text.find_last_not_of(' ');
    const std::string trimmed = end == std::string::npos ? std::string() : last.text.substr(0, end + 1);
    // The width drops by the difference of two measurements, so right and centre alignment ignore
    // the spaces at the wrap.
    line.width -= measure_(last.text, last.style) - measure_(trimmed, last.style);
    last.text = trimmed;
    if (last.text.empty()) line.pieces.pop_back();
  }

  float maxWidth_;
  const MeasureText& measure_;
  std::vector<Line> lines_;
  float lastHeight_;
  bool fromWrap_ = false;
};

float alignedX(engine::ui::TextAnchor a, float free) {
  using engine::ui::TextAnchor;
  switch (a) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return free * 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return free;
    default: return 0.0f;
  }
}

float alignedY(engine::ui::TextAnchor a, float free) {
  using engine::ui::TextAnchor;
  switch (a) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return free * 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return free;
    default: return 0.0f;
  }
}

}  // namespace

TextBlock layoutText(const std::vector<engine::ui::TextRun>& runs, float baseSize, float scale, bool baseBold,
                     engine::ui::TextAnchor alignment, glm::vec2 box, const MeasureText& measure) {
  Builder builder(box.x, measure, baseSize * lineSpacing);
  for (const engine::ui::TextRun& run : runs) {
    // baseSize is already in pixels, while a run's own size still needs the scale: 20 at scale 1.5
    // gives 30 pixels.
    const TextStyle style{run.size ? static_cast<float>(*run.size) * scale : baseSize, baseBold || run.bold};
    for (std::string_view token : tokens(run.text)) builder.add(token, run.color, style);
  }
  std::vector<Line>& lines = builder.lines();

  TextBlock block;
  for (const Line& line : lines) {
    block.size.x = std::max(block.size.x, line.width);
    block.size.y += line.height;
  }
  // The free space is negative when the block is taller than the box; centred text then sticks out
  // evenly above and below.
  const float top = alignedY(alignment, box.y - block.size.y);
  float y = top;
  for (const Line& line : lines) {
    const float left = alignedX(alignment, box.x - line.width);
    for (PlacedText piece : line.pieces) {
      // Smaller pieces sit on the line's baseline.
      piece.offset = {left + piece.offset.x, y + line.height - piece.style.size * lineSpacing};
      block.pieces.push_back(std::move(piece));
    }
    // Overwritten for each line, so the last line's values remain.
    block.end = {left + line.width, y};
    block.endLineHeight = line.height;
    y += line.height;
  }
  return block;
}

}  // namespace frontend
