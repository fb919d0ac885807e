/*
 * Checks how marked-up text becomes plain text and styled runs, and how the text component uses
 * it. Stripping and parsing are tested as plain functions; an engine is needed only for the
 * component.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/Text.h"

namespace {

using engine::ui::parseRichText;
using engine::ui::stripRichText;

TEST(RichText, StrippingLeavesWhatAPlayerReads) {
  // A tag that is unknown, has a bad value or closes nothing stays as text. A refused opening tag
  // therefore also leaves its closing tag visible, while a valid tag that is never closed is still
  // removed.
  struct Case {
    const char* marked;
    const char* plain;
  };
  const Case cases[] = {
      {"<color=#FF0000>20</color> s", "20 s"},
      {"<b>Lap</b> <i>2</i>/<size=40>3</size>", "Lap 2/3"},
      {"<color=\"#00FF00AA\">go</color>", "go"},
      {"<color=red>open to the end", "open to the end"},
      {"a < b and c > d", "a < b and c > d"},
      {"</b>closes nothing", "</b>closes nothing"},
      {"<color=#XYZ>bad</color>", "<color=#XYZ>bad</color>"},
      {"<unknown>tag", "<unknown>tag"},
      {"<size=0>x</size>", "<size=0>x</size>"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marked);
    EXPECT_EQ(stripRichText(c.marked), c.plain);
  }
}

TEST(RichText, RunsCarryNestedStyles) {
  // Closing a tag returns to the style around it: C adds bold to the blue of B, and D is back at
  // the base colour passed in.
  const auto runs = parseRichText("A<color=#0000FF>B<b>C</b></color>D", engine::colors::white);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "A");
  EXPECT_EQ(runs[0].color, engine::colors::white);
  EXPECT_EQ(runs[1].text, "B");
  EXPECT_EQ(runs[1].color, engine::colors::blue);
  EXPECT_FALSE(runs[1].bold);
  EXPECT_EQ(runs[2].text, "C");
  EXPECT_TRUE(runs[2].bold);
  EXPECT_EQ(runs[2].color, engine::colors::blue);
  EXPECT_EQ(runs[3].text, "D");
  EXPECT_EQ(runs[3].color, engine::colors::white);
  // With the empty runs gone, x and y have the same style and join into one run.
  EXPECT_EQ(parseRichText("<b></b>x<b></b>y", engine::colors::white).size(), 1u) << "empty styled runs vanish";
}

TEST(Text, PlainTextStripsMarkupOnlyWhenRichTextIsOn) {
  engine::Engine engine;
  auto& label = engine.createObject("Timer").addComponent<engine::ui::Text>();
  label.setText("<b>9</b>");
  EXPECT_EQ(label.plainText(), "9");
  // The markup is kept in the text, so switching the mode needs no new setText.
  label.setRichText(false);
  EXPECT_EQ(label.plainText(), "<b>9</b>");
}

}  // namespace
