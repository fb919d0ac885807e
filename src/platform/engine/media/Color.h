#pragma once
// Colours are four floats 0..1 (red, green, blue, alpha); glm::vec4 reads them as .r .g .b .a.
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

using Color = glm::vec4;

namespace colors {
inline const Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline const Color clear{0.0f, 0.0f, 0.0f, 0.0f};
inline const Color red{1.0f, 0.0f, 0.0f, 1.0f};
inline const Color green{0.0f, 1.0f, 0.0f, 1.0f};
inline const Color blue{0.0f, 0.0f, 1.0f, 1.0f};
inline const Color yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline const Color gray{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace colors

// "#RRGGBB", "#RRGGBBAA" (hex digits, either case) or one of the names white, black, clear, red,
// green, blue, yellow, gray/grey; nothing for any other text.
std::optional<Color> parseColor(std::string_view text);
// "#RRGGBB", or "#RRGGBBAA" with alpha; channels are clamped to 0..1 and rounded.
std::string toHtmlColor(Color color, bool withAlpha = false);

}  // namespace engine
