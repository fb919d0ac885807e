/*
 * Checks that a console line is cut into words at blanks, with quotes, escapes and comments
 * honoured, and that quoteWord and splitWords are inverses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/ScriptLine.h"

namespace {

using console::quoteWord;
using console::splitWords;
using Words = std::vector<std::string>;

TEST(ScriptLine, SplitsWordsAndQuotedWords) {
  const struct {
    const char* line;
    Words words;
  } cases[] = {
      {"frames 10", {"frames", "10"}},
      {"  type   Canvas/Email\t a@b.c  ", {"type", "Canvas/Email", "a@b.c"}},
      {R"(expect Title "Sign in now")", {"expect", "Title", "Sign in now"}},
      {R"(type Field "say \"hi\"")", {"type", "Field", R"(say "hi")"}},
      {R"(type Field "back\\slash")", {"type", "Field", R"(back\slash)"}},
      {R"(type Field "C:\temp")", {"type", "Field", R"(C:\temp)"}},
      {R"(expect X "")", {"expect", "X", ""}},
      {R"(print Canvas/#0/#2)", {"print", "Canvas/#0/#2"}},
      {"", {}},
      {"   ", {}},
      {"# a comment \"unclosed", {}},
  };
  for (const auto& c : cases) {
    const console::SplitResult result = splitWords(c.line);
    EXPECT_FALSE(result.error) << c.line;
    EXPECT_EQ(result.words, c.words) << c.line;
  }
}

TEST(ScriptLine, RefusesMalformedQuotes) {
  // In the second line the backslash escapes the final quote, so the word never closes. In the
  // third, text follows directly on a closing quote.
  for (const char* line : {R"(type Field "unclosed)", R"(type Field "ends with \")", R"(expect X "a"b)"}) {
    EXPECT_TRUE(splitWords(line).error) << line;
  }
}

TEST(ScriptLine, QuotedWordsSplitBackToThemselves) {
  for (const std::string word : {"plain", "two words", R"(a "quote")", R"(back\slash\)", ""}) {
    // The leading "x" makes the quoted word the second one. The size check then catches an empty
    // word that vanished or "two words" split in two.
    const console::SplitResult result = splitWords("x " + quoteWord(word));
    ASSERT_EQ(result.words.size(), 2u) << word;
    EXPECT_EQ(result.words[1], word);
  }
}

}  // namespace
