/*
 * Loads the regular and bold faces into the drawing library's atlas once, in the constructor, then
 * answers both drawing and measuring from that one list, so laid-out widths match what is drawn.
 */
#include "platform/frontend/UiFonts.h"

#include <filesystem>

#include <imgui.h>

namespace frontend {

namespace {
// Must stay ascending: pick takes the first size that is large enough, so a 20 pixel text uses the
// 32 bake, while 70 finds none and uses the last, 64, scaled up.
constexpr float bakedSizes[] = {16.0f, 32.0f, 64.0f};
}  // namespace

UiFonts::UiFonts() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const engine::ui::TypefaceChoice choice = engine::ui::chooseTypeface(engine::ui::gameTypefaces(), [](const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
  });
  fromSystem_ = choice.family != nullptr;
  note_ = choice.note;
  if (!fromSystem_) {
    note_ += "; drawing texts in the built-in bitmap font";
    // One entry serves both weights. It also keeps baked_ from being empty, which pick relies on
    // when it calls back().
    ImFont* font = atlas.AddFontDefault();
    baked_.push_back({13.0f, font, font});
    return;
  }
  if (!note_.empty()) note_ += "; drawing texts in " + choice.family->name;
  const std::string regularFile = choice.family->regular.string();
  const std::string boldFile = choice.family->bold.string();
  for (float size : bakedSizes) {
    ImFont* regular = atlas.AddFontFromFileTTF(regularFile.c_str(), size, nullptr, atlas.GetGlyphRangesDefault());
    ImFont* bold = atlas.AddFontFromFileTTF(boldFile.c_str(), size, nullptr, atlas.GetGlyphRangesDefault());
    baked_.push_back({size, regular, bold});
  }
}

ImFont* UiFonts::pick(const TextStyle& style) const {
  const Baked* chosen = &baked_.back();
  for (const Baked& b : baked_) {
    if (b.size >= style.size) {
      chosen = &b;
      break;
    }
  }
  return style.bold ? chosen->bold : chosen->regular;
}

float UiFonts::measure(std::string_view text, const TextStyle& style) const {
  return pick(style)->CalcTextSizeA(style.size, 1e9f, 0.0f, text.data(), text.data() + text.size()).x;
}

}  // namespace frontend
