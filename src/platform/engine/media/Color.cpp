/*
 * Converts between colour text and four-float colours. parseColor looks text without a leading #
 * up in a table of names and decodes the rest as pairs of hex digits, one pair per channel;
 * toHtmlColor turns each channel back into a byte. Text that fits neither form gives nullopt, not
 * an exception.
 */
#include "platform/engine/media/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

namespace engine {

namespace {
int hexDigit(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> namedColor(std::string_view name) {
  static const std::array<std::pair<std::string_view, const Color*>, 9> names{{
      {"white", &colors::white}, {"black", &colors::black}, {"clear", &colors::clear},
      {"red", &colors::red}, {"green", &colors::green}, {"blue", &colors::blue},
      {"yellow", &colors::yellow}, {"gray", &colors::gray}, {"grey", &colors::gray},
  }};
  for (const auto& [known, color] : names) {
    if (known == name) return *color;
  }
  return std::nullopt;
}

// Clamping before scaling keeps the result within 0..255; 0.5 becomes 127.5, which lround takes to
// 128.
int channelByte(float value) noexcept { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::optional<Color> parseColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return namedColor(text);
  text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Starting from white leaves alpha at 1 when only six digits are given.
  Color color = colors::white;
  for (std::size_t channel = 0; channel * 2 < text.size(); ++channel) {
    const int high = hexDigit(text[channel * 2]);
    const int low = hexDigit(text[channel * 2 + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The digits 80 give 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
    color[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return color;
}

std::string toHtmlColor(Color color, bool withAlpha) {
  // Room for the longest result: #, eight digits and the terminator.
  char text[10];
  if (withAlpha) {
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", channelByte(color.r), channelByte(color.g),
                  channelByte(color.b), channelByte(color.a));
  } else {
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channelByte(color.r), channelByte(color.g), channelByte(color.b));
  }
  return text;
}

}  // namespace engine
