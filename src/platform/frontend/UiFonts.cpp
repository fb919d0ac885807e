/*
 * Loads the UI typefaces into the ImGui atlas and chooses among them by size. The painter draws
 * with pick at the style's size and measure uses the same pair, so wrapping matches the drawn
 * text.
 */
#include "platform/frontend/UiFonts.h"

#include <filesystem>

#include <imgui.h>

namespace frontend {

namespace {
constexpr const char* regularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* boldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float bakedSizes[] = {16.0f, 32.0f, 64.0f};
}  // namespace

UiFonts::UiFonts() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  std::error_code ignored;
  // Both files have to exist; a failed check counts as a missing file.
  fromSystem_ = std::filesystem::exists(regularFile, ignored) && std::filesystem::exists(boldFile, ignored);
  if (!fromSystem_) {
    ImFont* font = atlas.AddFontDefault();
    baked_.push_back({13.0f, font, font});
    return;
  }
  for (float size : bakedSizes) {
    ImFont* regular = atlas.AddFontFromFileTTF(regularFile, size, nullptr, atlas.GetGlyphRangesDefault());
    ImFont* bold = atlas.AddFontFromFileTTF(boldFile, size, nullptr, atlas.GetGlyphRangesDefault());
    baked_.push_back({size, regular, bold});
  }
}

ImFont* UiFonts::pick(const TextStyle& style) const {
  const Baked* chosen = &baked_.back();
  // Relies on the sizes being stored in ascending order. Size 20 takes the 32 face, while 100
  // finds none large enough and enlarges the 64 one.
  for (const Baked& b : baked_) {
    if (b.size >= style.size) {
      chosen = &b;
      break;
    }
  }
  return style.bold ? chosen->bold : chosen->regular;
}

float UiFonts::measure(std::string_view text, const TextStyle& style) const {
  // The huge width limit and zero wrap width keep the text on one line.
  return pick(style)->CalcTextSizeA(style.size, 1e9f, 0.0f, text.data(), text.data() + text.size()).x;
}

}  // namespace frontend
