/*
 * Translates city styles to names and back by scanning one table, so the two directions cannot
 * disagree.
 */
#include "platform/kit/CityStyle.h"

#include <array>
#include <utility>

namespace kit {
namespace {

// A new style needs a row here and a larger array size. "None" is a valid name and differs from an
// unknown one, which gives nullopt.
constexpr std::array<std::pair<CityStyle, const char*>, 5> kNames{{{CityStyle::None, "None"},
                                                                   {CityStyle::Baltimore, "Baltimore"},
                                                                   {CityStyle::LosAngeles, "LosAngeles"},
                                                                   {CityStyle::Desert, "Desert"},
                                                                   {CityStyle::NewYork, "NewYork"}}};

}  // namespace

// The match is exact, including case: "newyork" finds nothing.
std::optional<CityStyle> cityStyleNamed(std::string_view name) {
  for (const auto& [style, styleName] : kNames) {
    if (name == styleName) return style;
  }
  return std::nullopt;
}

const char* cityStyleName(CityStyle style) {
  for (const auto& [each, name] : kNames) {
    if (each == style) return name;
  }
  return "None";
}

}  // namespace kit
