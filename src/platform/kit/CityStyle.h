#pragma once
// Which city a track is dressed as. None is the kit's own circuit look (grass, houses, trees).
#include <optional>
#include <string_view>

namespace kit {

enum class CityStyle { None, Baltimore, LosAngeles, Desert, NewYork };

// The names the track files use: "Baltimore", "LosAngeles", "Desert", "NewYork".
std::optional<CityStyle> cityStyleNamed(std::string_view name);
const char* cityStyleName(CityStyle style);

}  // namespace kit
