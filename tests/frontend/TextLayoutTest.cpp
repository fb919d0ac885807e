// Text layout in a widget's rectangle: wrapping, line breaks, alignment, rich-text runs.
#include <gtest/gtest.h>

#include "platform/frontend/TextLayout.h"

namespace {

using engine::ui::TextAnchor;
using frontend::layoutText;

// Every character is as wide as half the font size.
const frontend::MeasureText halfEm = [](std::string_view text, const frontend::TextStyle& style) {
  // Makes widths plain arithmetic, independent of any font: "abcd" at size 10 is 4 * 10 * 0.5 =
  // 20. It counts bytes, so test texts have to stay in ASCII, and boldness does not change the
  // width.
  return static_cast<float>(text.size()) * style.size * 0.5f;
};

// The run has no size of its own, so it takes the font size passed to the layout.
std::vector<engine::ui::TextRun> plain(const char* text) { return {{text, engine::colors::white, false, false, std::nullopt}}; }

std::vector<std::string> lineTexts(const frontend::TextBlock& block) {
  std::vector<std::string> lines;
  // Pieces with the same vertical offset are joined into one line. Starting at -1 makes the first
  // piece, at offset 0, open a line, so back() is not called on an empty list. This suits text of
  // one size only, since pieces of different sizes on a line have different offsets.
  float y = -1.0f;
  for (const auto& piece : block.pieces) {
    if (piece.offset.y != y) lines.emplace_back();
    y = piece.offset.y;
    lines.back() += piece.text;
  }
  return lines;
}

TEST(TextLayout, WordsWrapAtTheWidthAndBreaksStartLines) {
  // 10 px font: 5 px a character; the box holds 12 characters a line.
  const auto block = layoutText(plain("the quick brown fox\njumps"), 10.0f, 1.0f, false, TextAnchor::UpperLeft, {60.0f, 100.0f}, halfEm);
  // "the quick" is 45 px wide, and adding " brown" would make 75, more than the 60 available. The
  // space at a wrap is dropped.
  EXPECT_EQ(lineTexts(block), (std::vector<std::string>{"the quick", "brown fox", "jumps"}));
  EXPECT_FLOAT_EQ(block.size.y, 3 * 10.0f * frontend::lineSpacing);
  const auto longWord = layoutText(plain("unbreakableword ok"), 10.0f, 1.0f, false, TextAnchor::UpperLeft, {30.0f, 100.0f}, halfEm);
  // The first word is 75 px wide in a 30 px box, but it stays whole and runs over the edge.
  EXPECT_EQ(lineTexts(longWord), (std::vector<std::string>{"unbreakableword", "ok"}));
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheRectangle) {
  struct Case {
    TextAnchor anchor;
    glm::vec2 offset;
  };
  // "abcd" at 10 px is 20 x 11.5 in a 100 x 50 box.
  const float h = 10.0f * frontend::lineSpacing;
  // Offsets run from the box's top left, with y downwards. The free space is 100 - 20 = 80 across
  // and 50 - 11.5 = 38.5 down; centring takes half of it, 40 and 19.25, and right or lower takes
  // all of it.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {0.0f, 0.0f}},
      {TextAnchor::MiddleCenter, {40.0f, (50.0f - h) / 2}},
      {TextAnchor::LowerRight, {80.0f, 50.0f - h}},
      {TextAnchor::UpperCenter, {40.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    const auto block = layoutText(plain("abcd"), 10.0f, 1.0f, false, c.anchor, {100.0f, 50.0f}, halfEm);
    ASSERT_EQ(block.pieces.size(), 1u);
    EXPECT_FLOAT_EQ(block.pieces[0].offset.x, c.offset.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(block.pieces[0].offset.y, c.offset.y) << static_cast<int>(c.anchor);
  }
}

TEST(TextLayout, RichRunsKeepTheirColourSizeAndBoldness) {
  const auto runs = engine::ui::parseRichText("Lap <color=#FF0000><b>3</b></color> <size=20>of 5</size>", engine::colors::white);
  // The font size of 10 is already in pixels, so "Lap " is 4 * 5 = 20 wide. The scale of 2 applies
  // to size tags, which turns 20 into 40.
  const auto block = layoutText(runs, 10.0f, 2.0f, false, TextAnchor::UpperLeft, {1000.0f, 100.0f}, halfEm);
  // Only a minimum is asked for, because the layout may split runs into more pieces. The last run
  // is therefore reached through back().
  ASSERT_GE(block.pieces.size(), 3u);
  EXPECT_EQ(block.pieces[0].text, "Lap ");
  EXPECT_EQ(block.pieces[1].text, "3");
  EXPECT_EQ(block.pieces[1].color, engine::colors::red);
  EXPECT_TRUE(block.pieces[1].style.bold);
  EXPECT_FLOAT_EQ(block.pieces[1].offset.x, 20.0f);
  const auto& big = block.pieces.back();
  EXPECT_EQ(big.text, "of 5");
  EXPECT_FLOAT_EQ(big.style.size, 40.0f) << "a size tag is in canvas units, scaled like the text";
  // The offsets are the tops of the pieces, so the smaller text starts lower: 46 - 11.5 = 34.5 px
  // below the larger one.
  EXPECT_FLOAT_EQ(block.pieces[0].offset.y + 10.0f * frontend::lineSpacing, big.offset.y + 40.0f * frontend::lineSpacing)
      << "pieces of one line share the baseline";
}

TEST(TextLayout, TheCaretGoesAfterTheLastCharacterEvenOfAnEmptyText) {
  const auto empty = layoutText({}, 10.0f, 1.0f, false, TextAnchor::MiddleLeft, {100.0f, 50.0f}, halfEm);
  EXPECT_FLOAT_EQ(empty.end.x, 0.0f);
  // With no runs to measure, the line height comes from the font size, so a caret in an empty
  // field still has a height.
  EXPECT_FLOAT_EQ(empty.endLineHeight, 10.0f * frontend::lineSpacing);
  const auto typed = layoutText(plain("****"), 10.0f, 1.0f, false, TextAnchor::UpperLeft, {100.0f, 50.0f}, halfEm);
  EXPECT_FLOAT_EQ(typed.end.x, 20.0f);
}

}  // namespace
