#pragma once
// One line of a console script split into words. Words are separated by blanks; a word in double
// quotes may hold blanks, and inside quotes \" is a quote and \\ a backslash.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

struct ScriptLine {
  int number = 0;                   // 1-based line number in the script
  std::vector<std::string> words;   // empty for blank lines and comments
};

struct SplitResult {
  std::vector<std::string> words;
  std::optional<std::string> error;  // set when the line is malformed
};

// A line whose first non-blank character is '#' is a comment (no words).
SplitResult splitWords(std::string_view line);

// Quotes a word for echoing, so that splitWords(quoteWord(w)) gives w back.
std::string quoteWord(std::string_view word);

}  // namespace console
