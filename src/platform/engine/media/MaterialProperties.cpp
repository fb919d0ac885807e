/*
 * Reads named values from three separate maps, so one name can hold a colour, a float and an int
 * at once. A missing name gives a fallback that looks like a stored value; only the has methods
 * tell them apart.
 */
#include "platform/engine/media/MaterialProperties.h"

namespace engine {

namespace {
template <class Map, class Value>
Value lookup(const Map& map, std::string_view name, Value fallback) {
  const auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

Color MaterialProperties::getColor(std::string_view name) const { return lookup(colors_, name, colors::clear); }

float MaterialProperties::getFloat(std::string_view name) const { return lookup(floats_, name, 0.0f); }

int MaterialProperties::getInt(std::string_view name) const { return lookup(ints_, name, 0); }

void MaterialProperties::clear() noexcept {
  colors_.clear();
  floats_.clear();
  ints_.clear();
}

}  // namespace engine
