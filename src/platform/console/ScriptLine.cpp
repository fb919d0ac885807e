/*
 * Cuts a script line into words in one pass from left to right, and quotes a word for the way
 * back. On malformed input the words read so far stay in the result, so a caller must look at
 * error first.
 */
#include "platform/console/ScriptLine.h"

namespace console {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

SplitResult splitWords(std::string_view line) {
  SplitResult result;
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n && isBlank(line[i])) ++i;
  // Only a '#' at the start of the line makes a comment; in `print A/#2` it belongs to the word.
  if (i < n && line[i] == '#') return result;

  while (i < n) {
    while (i < n && isBlank(line[i])) ++i;
    if (i == n) break;
    std::string word;
    if (line[i] != '"') {
      while (i < n && !isBlank(line[i])) word += line[i++];
      result.words.push_back(std::move(word));
      continue;
    }
    const std::size_t opened = i++;
    bool closed = false;
    while (i < n) {
      const char c = line[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      // A backslash before any other character is kept as an ordinary one.
      if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
        word += line[i++];
      } else {
        word += c;
      }
    }
    if (!closed) {
      result.error = "unterminated quote starting at column " + std::to_string(opened + 1);
      return result;
    }
    if (i < n && !isBlank(line[i])) {
      result.error = "a quoted word must be followed by a blank (column " + std::to_string(i + 1) + ")";
      return result;
    }
    // Also reached for "", so an empty quoted word still counts as an argument.
    result.words.push_back(std::move(word));
  }
  return result;
}

std::string quoteWord(std::string_view word) {
  std::string quoted = "\"";
  for (const char c : word) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace console
