/*
 * Renders a line glyph by glyph with stb_truetype and lays each coverage mask into the painter.
 * The font bytes come from faceData, which keeps them for later calls. writeText walks the text
 * twice: once to add up the advances and find the left edge, then again to draw.
 */
#include "platform/engine/ui/PictureText.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

#include <stb_truetype.h>

#include "platform/engine/ui/Typefaces.h"

namespace engine::ui {

namespace {

// The face's file read once per program.
const std::vector<unsigned char>* faceData(bool bold) {
  static std::mutex guard;
  static std::map<bool, std::vector<unsigned char>> loaded;
  const std::lock_guard lock(guard);
  if (auto it = loaded.find(bold); it != loaded.end()) return it->second.empty() ? nullptr : &it->second;
  const TypefaceChoice choice = chooseTypeface(gameTypefaces(), [](const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
  });
  // Creates the entry even when no face was found, so an empty vector records the failure and the
  // search is not repeated. Map nodes stay put, so the returned pointer outlives the lock.
  std::vector<unsigned char>& bytes = loaded[bold];
  if (choice.family != nullptr) {
    std::ifstream in(bold ? choice.family->bold : choice.family->regular, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return bytes.empty() ? nullptr : &bytes;
}

}  // namespace

bool writeText(PicturePainter& painter, std::string_view text, float pixelHeight, glm::vec2 centre, Color colour, bool bold) {
  const std::vector<unsigned char>* data = faceData(bold);
  stbtt_fontinfo font;
  if (data == nullptr || stbtt_InitFont(&font, data->data(), stbtt_GetFontOffsetForIndex(data->data(), 0)) == 0) return false;
  const float scale = stbtt_ScaleForPixelHeight(&font, pixelHeight);
  int ascent = 0;
  int descent = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
  float width = 0.0f;
  for (char c : text) {
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&font, static_cast<unsigned char>(c), &advance, &bearing);
    width += static_cast<float>(advance) * scale;
  }
  float x = centre.x - width / 2.0f;
  // Descent is negative in stb_truetype and y grows downwards: scaled ascent 15 and descent -5 put
  // the baseline 5 below the centre, so the line reaches 10 either way.
  const float baseline = centre.y + (static_cast<float>(ascent + descent) * scale) / 2.0f;
  for (char c : text) {
    const int code = static_cast<unsigned char>(c);
    int w = 0;
    int h = 0;
    int xoff = 0;
    int yoff = 0;
    // The fraction of x goes into the rendering and the whole part into the position: 12.25 draws
    // shifted by 0.25 from column 12.
    unsigned char* glyph = stbtt_GetCodepointBitmapSubpixel(&font, scale, scale, x - std::floor(x), 0.0f, code, &w, &h, &xoff, &yoff);
    if (glyph != nullptr) {
      painter.blendMask(static_cast<int>(std::floor(x)) + xoff, static_cast<int>(std::lround(baseline)) + yoff, w, h, glyph, colour);
      stbtt_FreeBitmap(glyph, nullptr);
    }
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&font, code, &advance, &bearing);
    x += static_cast<float>(advance) * scale;
  }
  return true;
}

}  // namespace engine::ui
