#pragma once
// Character counts of UTF-8 text (code points), for text lengths a player sees.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

inline bool isContinuation(char c) noexcept { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

inline std::size_t length(std::string_view text) noexcept {
  std::size_t n = 0;
  for (char c : text) n += isContinuation(c) ? 0 : 1;
  return n;
}

// The first count characters.
inline std::string_view prefix(std::string_view text, std::size_t count) noexcept {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isContinuation(text[i]) && seen++ == count) return text.substr(0, i);
  }
  return text;
}

// Without its last character.
inline std::string_view dropLast(std::string_view text) noexcept {
  std::size_t end = text.size();
  while (end > 0 && isContinuation(text[end - 1])) --end;
  return text.substr(0, end == 0 ? 0 : end - 1);
}

}  // namespace engine::ui::utf8
