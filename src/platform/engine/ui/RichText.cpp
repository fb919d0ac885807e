/*
 * Splits marked-up text into styled runs in one pass. Plain characters gather in the current run;
 * a tag that applyTag accepts closes that run and starts another in the new style, and a refused
 * one stays in the text. Stripping reuses the same parse, so it agrees with drawing on what counts
 * as a tag.
 */
#include "platform/engine/ui/RichText.h"

#include <charconv>

namespace engine::ui {

namespace {

// Stacks and depth counters let nested tags fall back to the outer one: after red, then blue, one
// closing colour tag returns to red.
struct Style {
  std::vector<Color> colors;
  int bold = 0;
  int italic = 0;
  std::vector<int> sizes;
};

std::string_view unquoted(std::string_view value) {
  // The length test keeps a lone quote from serving as both ends; unmatched quotes stay in the
  // value.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Applies one tag (the text between '<' and '>'); false when it is not a tag this markup knows or
// it closes nothing, so it is shown as written.
bool applyTag(std::string_view tag, Style& style) {
  const auto pop = [](auto& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  };
  const auto release = [](int& depth) { return depth > 0 ? (--depth, true) : false; };
  if (tag == "b") return ++style.bold, true;
  if (tag == "i") return ++style.italic, true;
  if (tag == "/b") return release(style.bold);
  if (tag == "/i") return release(style.italic);
  if (tag == "/color") return pop(style.colors);
  if (tag == "/size") return pop(style.sizes);
  if (tag.starts_with("color=")) {
    const auto color = parseColor(unquoted(tag.substr(6)));
    if (!color) return false;
    style.colors.push_back(*color);
    return true;
  }
  if (tag.starts_with("size=")) {
    const std::string_view value = unquoted(tag.substr(5));
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value and be positive, so "12px", "0" and an overflowing
    // number are all refused.
    if (error != std::errc() || end != value.data() + value.size() || size <= 0) return false;
    style.sizes.push_back(size);
    return true;
  }
  return false;
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, Color baseColor) {
  std::vector<TextRun> runs;
  Style style;
  const auto current = [&] {
    return TextRun{{}, style.colors.empty() ? baseColor : style.colors.back(), style.bold > 0, style.italic > 0,
                   style.sizes.empty() ? std::nullopt : std::optional<int>(style.sizes.back())};
  };
  TextRun run = current();
  const auto flush = [&] {
    if (!run.text.empty()) {
      // Merges with the previous run when a tag pair enclosed nothing: "a<b></b>c" gives the
      // single run "ac".
      const bool sameStyle = !runs.empty() && runs.back().color == run.color && runs.back().bold == run.bold &&
                             runs.back().italic == run.italic && runs.back().size == run.size;
      if (sameStyle) {
        runs.back().text += run.text;
      } else {
        runs.push_back(std::move(run));
      }
    }
    run = current();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        Style changed = style;
        if (applyTag(text.substr(i + 1, close - i - 1), changed)) {
          flush();
          style = std::move(changed);
          // Taken again because flush() built the empty run from the style before this tag.
          run = current();
          i = close + 1;
          continue;
        }
      }
    }
    // Only one character is consumed after a refused tag, so a real tag right behind it still
    // counts: "<<b>x" shows "<" and then a bold "x".
    run.text += text[i++];
  }
  flush();
  return runs;
}

std::string stripRichText(std::string_view text) {
  std::string plain;
  // The base colour is arbitrary here, as only the text of the runs is kept.
  for (const TextRun& run : parseRichText(text, colors::white)) plain += run.text;
  return plain;
}

}  // namespace engine::ui
