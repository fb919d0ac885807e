/*
 * Paints the city cards' pictures, glows, name plates and names, and the menus' backdrop, as
 * textures made in code. Each draw function opens a painter of a fixed size, fills shapes from
 * back to front and ends with finish, which takes a name for the texture. The scenes share skyline
 * and palm, and drawCityPicture picks a scene by the city's word, so the words in cityLooks and in
 * its tests must agree. Coordinates are pixels with y growing downwards, so a height is subtracted
 * from the ground line.
 */
#include "content/pictures/CityPictures.h"

#include <cmath>
#include <numbers>

#include "content/pictures/Drawing.h"
#include "platform/engine/ui/PictureText.h"

namespace content::pictures {

namespace {

namespace shapes = engine::ui::shapes;
using engine::Color;
using engine::ui::PicturePainter;
using glm::vec2;

constexpr int side = 256;
constexpr float pi = std::numbers::pi_v<float>;

// A row of blocks standing on `ground`, each `width` wide, heights from the list; lit windows
// when `lit` has alpha.
void skyline(PicturePainter& p, float ground, float x, float width, const std::vector<float>& heights, Color body, Color lit) {
  for (float h : heights) {
    // The block stops 2 short of its width, which leaves a gap to its neighbour.
    p.fill(shapes::rect({x, ground - h}, {x + width - 2.0f, ground}), body);
    if (lit.a > 0.0f) {
      for (float wy = ground - h + 6.0f; wy < ground - 6.0f; wy += 9.0f) {
        // A window is 3 wide and starts before width - 6, so it ends inside the wall, whose edge
        // is at width - 2.
        for (float wx = x + 4.0f; wx < x + width - 6.0f; wx += 7.0f) {
          // Leaves about one window in five dark by a fixed rule, so the picture comes out the
          // same each time. In Baltimore's first block the top row is at y 116: x 4 gives 376,
          // remainder 1, lit; x 11 gives 425, remainder 0, dark.
          if (static_cast<int>(wx * 7.0f + wy * 3.0f) % 5 != 0) p.fill(shapes::rect({wx, wy}, {wx + 3.0f, wy + 4.0f}), lit);
        }
      }
    }
    x += width;
  }
}

void palm(PicturePainter& p, vec2 foot, float height, Color colour) {
  const vec2 top = foot + vec2(height * 0.15f, -height);
  p.fill(shapes::stroke({foot, foot + vec2(height * 0.08f, -height * 0.5f), top}, 5.0f), colour);
  for (int i = 0; i < 6; ++i) {
    // Six fronds fan from pi to 2 pi, the upper half circle when y grows downwards.
    const float a = pi + static_cast<float>(i) * pi / 5.0f;
    // The added 0.35 makes the outer fronds droop while the middle ones rise a little. For a
    // height of 110 the outermost tips end about 17 below the crown.
    const vec2 tip = top + vec2(std::cos(a), std::sin(a) * 0.45f + 0.35f) * height * 0.45f;
    // The midpoint is lifted by 6 so that the frond arches.
    p.fill(shapes::stroke({top, (top + tip) * 0.5f + vec2(0.0f, -6.0f), tip}, 4.0f), colour);
  }
}

void baltimore(PicturePainter& p) {
  p.background({0.98f, 0.62f, 0.35f, 1.0f}, {0.55f, 0.35f, 0.55f, 1.0f});
  p.fill(shapes::circle({190, 120}, 26), {1.0f, 0.85f, 0.55f, 1.0f});
  skyline(p, 170, 0, 26, {60, 90, 70, 110, 50, 80, 120, 64, 96, 72}, {0.38f, 0.20f, 0.22f, 1.0f}, {1.0f, 0.85f, 0.5f, 0.8f});
  // The crane over the pier.
  p.fill(shapes::merged({shapes::stroke({{40, 170}, {40, 80}}, 5), shapes::stroke({{20, 82}, {110, 82}}, 5),
                         shapes::stroke({{40, 82}, {70, 100}}, 2)}),
         {0.95f, 0.7f, 0.15f, 1.0f});
  // The water starts at 170, the same line the blocks stand on.
  p.fillGradient(shapes::rect({0, 170}, {256, 256}), {0.20f, 0.35f, 0.55f, 1.0f}, {0.08f, 0.15f, 0.30f, 1.0f});
  for (int i = 0; i < 7; ++i) {
    const float y = 182.0f + static_cast<float>(i) * 11.0f;
    // The glints shorten towards the viewer, from 150..230 in the first row to 174..194 in the
    // last.
    p.fill(shapes::stroke({{150.0f + i * 4.0f, y}, {230.0f - i * 6.0f, y}}, 2.0f), {1.0f, 0.75f, 0.5f, 0.5f});
  }
  // The bridge's span across the water.
  p.fill(shapes::merged({shapes::rect({0, 196}, {256, 202}), shapes::rect({60, 150}, {68, 202}), shapes::rect({188, 150}, {196, 202})}),
         {0.15f, 0.12f, 0.18f, 1.0f});
  // The cable peaks at x 64 and 192, the middles of the two towers, and sags to 190, just above
  // the deck at 196.
  p.fill(shapes::merged({shapes::stroke({{0, 190}, {64, 152}, {128, 190}, {192, 152}, {256, 190}}, 3)}), {0.15f, 0.12f, 0.18f, 1.0f});
}

void losAngeles(PicturePainter& p) {
  p.background({0.98f, 0.45f, 0.55f, 1.0f}, {1.0f, 0.78f, 0.35f, 1.0f});
  p.fill(shapes::circle({128, 150}, 62), {1.0f, 0.92f, 0.45f, 1.0f});
  for (int i = 0; i < 5; ++i) {
    const float y = 120.0f + static_cast<float>(i) * 12.0f;
    // The bars over the sun thicken from 3 to 7 at a spacing of 12, so the gaps shrink from 9 to
    // 5.
    p.fill(shapes::rect({60, y}, {196, y + 3.0f + static_cast<float>(i)}), {0.99f, 0.55f, 0.45f, 1.0f});
  }
  p.fill(shapes::polygon({{0, 190}, {60, 150}, {120, 176}, {190, 140}, {256, 172}, {256, 256}, {0, 256}}), {0.45f, 0.18f, 0.40f, 1.0f});
  p.fillGradient(shapes::polygon({{0, 215}, {256, 205}, {256, 256}, {0, 256}}), {0.25f, 0.12f, 0.28f, 1.0f}, {0.12f, 0.06f, 0.16f, 1.0f});
  palm(p, {40, 236}, 110, {0.15f, 0.06f, 0.15f, 1.0f});
  palm(p, {210, 240}, 130, {0.15f, 0.06f, 0.15f, 1.0f});
  palm(p, {170, 236}, 80, {0.2f, 0.08f, 0.2f, 1.0f});
}

void desert(PicturePainter& p) {
  p.background({0.35f, 0.65f, 0.95f, 1.0f}, {0.98f, 0.85f, 0.65f, 1.0f});
  p.fill(shapes::circle({190, 70}, 30), {1.0f, 0.97f, 0.8f, 1.0f});
  p.fill(shapes::polygon({{0, 160}, {40, 120}, {70, 130}, {110, 100}, {150, 140}, {256, 130}, {256, 256}, {0, 256}}),
         {0.80f, 0.45f, 0.30f, 1.0f});
  std::vector<vec2> dune{{0, 256}};
  // Traces the dune's crest from left to right between the two bottom corners, which close the
  // outline. The loop includes 256 so that the crest reaches the right edge.
  for (int x = 0; x <= 256; x += 8) dune.push_back({static_cast<float>(x), 175.0f + 14.0f * std::sin(static_cast<float>(x) / 30.0f)});
  dune.push_back({256, 256});
  p.fillGradient(shapes::polygon(dune), {0.98f, 0.78f, 0.45f, 1.0f}, {0.85f, 0.55f, 0.28f, 1.0f});
  const Color cactus{0.18f, 0.45f, 0.25f, 1.0f};
  p.fill(shapes::merged({shapes::stroke({{60, 220}, {60, 150}}, 12), shapes::stroke({{60, 190}, {44, 190}, {44, 168}}, 9),
                         shapes::stroke({{60, 176}, {76, 176}, {76, 156}}, 9)}),
         cactus);
  // The road to the horizon.
  p.fill(shapes::polygon({{120, 160}, {136, 160}, {210, 256}, {46, 256}}), {0.30f, 0.28f, 0.30f, 1.0f});
  // The dashes grow from 2 by 10 to 6 by 23 towards the viewer, to match the widening road.
  p.fill(shapes::merged({shapes::rect({127, 170}, {129, 180}), shapes::rect({126, 195}, {130, 210}), shapes::rect({125, 225}, {131, 248})}),
         {1.0f, 0.9f, 0.4f, 1.0f});
}

void newYork(PicturePainter& p) {
  p.background({0.04f, 0.06f, 0.20f, 1.0f}, {0.30f, 0.20f, 0.45f, 1.0f});
  for (int i = 0; i < 30; ++i) {
    // Multiplying and wrapping scatters the stars without a random source: star 3 lands at x 291 -
    // 256 = 35 and y 159 - 110 = 49.
    const float x = static_cast<float>((i * 97) % 256);
    const float y = static_cast<float>((i * 53) % 110);
    p.fill(shapes::circle({x, y}, 1.2f), {1.0f, 1.0f, 1.0f, 0.7f});
  }
  p.fill(shapes::circle({60, 50}, 18), {0.95f, 0.95f, 0.85f, 1.0f});
  // The zero alpha turns the windows off, so the far row stays a plain silhouette behind the lit
  // near row.
  skyline(p, 230, -10, 30, {90, 130, 100, 150, 120, 95, 140, 80, 110}, {0.22f, 0.22f, 0.35f, 1.0f}, {0, 0, 0, 0});
  // The tall spire in the middle.
  p.fill(shapes::merged({shapes::rect({112, 70}, {146, 230}), shapes::rect({120, 50}, {138, 72}), shapes::rect({126, 20}, {132, 52})}),
         {0.10f, 0.10f, 0.20f, 1.0f});
  skyline(p, 240, -20, 24, {60, 80, 50, 95, 70, 55, 85, 65, 75, 60, 90, 70}, {0.08f, 0.08f, 0.16f, 1.0f}, {1.0f, 0.85f, 0.45f, 0.9f});
  // Begins 4 above the near row's ground line and so covers the feet of its blocks.
  p.fill(shapes::rect({0, 236}, {256, 256}), {0.05f, 0.05f, 0.1f, 1.0f});
  for (int x = 0; x < 256; x += 28) p.fill(shapes::rect({static_cast<float>(x), 244}, {x + 14.0f, 247}), {1.0f, 0.85f, 0.3f, 1.0f});
}

}  // namespace

// The order matters: registration uses a city's index as its number when it looks up track scenes
// and track counts. A new city needs a matching entry there and a scene in drawCityPicture.
const std::vector<CityLook>& cityLooks() {
  static const std::vector<CityLook> all{
      {"baltimore", "BALTIMORE", {0.95f, 0.45f, 0.20f, 1.0f}},
      {"los-angeles", "LOS ANGELES", {0.95f, 0.35f, 0.55f, 1.0f}},
      {"desert", "DESERT", {0.95f, 0.70f, 0.25f, 1.0f}},
      {"new-york", "NEW YORK", {0.35f, 0.45f, 0.95f, 1.0f}},
  };
  return all;
}

// A word that matches no scene gives a picture with nothing painted on it.
engine::TexturePtr drawCityPicture(const CityLook& city) {
  PicturePainter p(side, side);
  if (city.word == "baltimore") baltimore(p);
  if (city.word == "los-angeles") losAngeles(p);
  if (city.word == "desert") desert(p);
  if (city.word == "new-york") newYork(p);
  return p.finish("city-" + city.word);
}

engine::TexturePtr drawCityGlow(const CityLook& city) {
  PicturePainter p(200, 240);
  p.fill(shapes::roundedRect({0, 0}, {200, 240}, 22), withAlpha(city.tint, 0.35f));
  // Inset by 5 on each side, so the translucent tint below shows as a border.
  p.fillGradient(shapes::roundedRect({5, 5}, {195, 235}, 18), shade(city.tint, 0.55f), shade(city.tint, 0.25f));
  return p.finish("glow-" + city.word);
}

engine::TexturePtr drawCityNamePlate(const CityLook& city) {
  PicturePainter p(180, 36);
  // shade clamps its result: Baltimore's red of 0.95 times 1.1 would be 1.045 and becomes 1.
  p.fillGradient(shapes::roundedRect({0, 0}, {180, 36}, 12), shade(city.tint, 1.1f), shade(city.tint, 0.8f));
  return p.finish("name-glow-" + city.word);
}

engine::TexturePtr drawCityName(const CityLook& city) {
  PicturePainter p(360, 72);
  // The faint black copy, 2 lower, goes first and serves as the white text's shadow.
  engine::ui::writeText(p, city.title, 44.0f, {180, 38}, {0, 0, 0, 0.35f});
  engine::ui::writeText(p, city.title, 44.0f, {180, 36}, {1, 1, 1, 1});
  return p.finish("name-" + city.word);
}

engine::TexturePtr drawMenuBackdrop() {
  PicturePainter p(640, 360);
  p.background({0.05f, 0.06f, 0.13f, 1.0f}, {0.16f, 0.10f, 0.26f, 1.0f});
  // Speed streaks across the screen, in the accent colours.
  for (int i = 0; i < 9; ++i) {
    const float y = 40.0f + static_cast<float>(i) * 34.0f;
    // Steps of 173 wrapped at 640 spread the streaks unevenly: 0, 173, 346, 519, then 52.
    const float x = static_cast<float>((i * 173) % 640);
    const Color c = i % 3 == 0 ? Color{1.0f, 0.53f, 0.1f, 0.16f} : Color{0.3f, 0.55f, 1.0f, 0.10f};
    p.fill(shapes::polygon({{x - 200, y + 60}, {x + 260, y - 40}, {x + 275, y - 40}, {x - 185, y + 60}}), c);
  }
  p.fill(shapes::circle({520, 250}, 70), {1.0f, 0.5f, 0.25f, 0.15f});
  skyline(p, 330, -10, 34, {60, 90, 50, 120, 80, 70, 140, 60, 100, 75, 130, 55, 95, 85, 110, 65, 90, 120, 70, 60},
          {0.07f, 0.06f, 0.14f, 1.0f}, {1.0f, 0.75f, 0.35f, 0.35f});
  // Starts 4 above the blocks' ground line at 330 to hide their feet; the bright line then marks
  // its upper edge.
  p.fillGradient(shapes::rect({0, 326}, {640, 360}), {0.09f, 0.08f, 0.15f, 1.0f}, {0.03f, 0.03f, 0.06f, 1.0f});
  p.fill(shapes::rect({0, 326}, {640, 328}), {1.0f, 0.53f, 0.1f, 0.6f});
  return p.finish("menu-backdrop");
}

}  // namespace content::pictures
