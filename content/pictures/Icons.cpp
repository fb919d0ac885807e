/*
 * Draws the game's icons on 128 by 128 pictures. One table pairs an icon's name with its plate
 * colour and the function that paints its symbol; drawIcon looks the name up, paints the plate if
 * there is one, then the symbol over it. iconNames is taken from the same table, so adding a row
 * there is enough to list an icon and make it drawable.
 */
#include "content/pictures/Icons.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "content/pictures/Drawing.h"
#include "platform/engine/ui/PictureText.h"

namespace content::pictures {

namespace {

namespace shapes = engine::ui::shapes;
using engine::ui::PicturePainter;
using glm::vec2;

// The symbols use fixed coordinates around the centre at 64, 64, so another size would need them
// redrawn.
constexpr int size = 128;
constexpr float pi = std::numbers::pi_v<float>;
const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color tool{0.22f, 0.25f, 0.33f, 0.92f};
const engine::Color power{0.93f, 0.45f, 0.10f, 1.0f};
const engine::Color gold{1.0f, 0.80f, 0.15f, 1.0f};

void pause(PicturePainter& p) {
  p.fill(shapes::merged({shapes::roundedRect({42, 36}, {58, 92}, 4), shapes::roundedRect({70, 36}, {86, 92}, 4)}), white);
}

// The corners' mean x is (48 + 94 + 48) / 3, about 63, so the triangle looks centred although its
// tip reaches further right.
void play(PicturePainter& p) { p.fill(shapes::polygon({{48, 34}, {94, 64}, {48, 94}}), white); }

void lookBack(PicturePainter& p) {
  // A mirror with an arrow turning back.
  p.fill(shapes::roundedRect({28, 30}, {100, 62}, 12), withAlpha(white, 0.9f));
  p.fill(shapes::roundedRect({34, 36}, {94, 56}, 8), {0.45f, 0.65f, 0.9f, 1.0f});
  p.fill(shapes::arc({64, 78}, 22, 0.0f, pi, 9), white);
  p.fill(shapes::polygon({{30, 70}, {54, 74}, {40, 92}}), white);
}

void steeringWheel(PicturePainter& p) {
  p.fill(shapes::arc({64, 64}, 34, 0.0f, 2.0f * pi, 10), white);
  // The spokes end 33 to 34 from the centre, where they meet the ring of radius 34.
  p.fill(shapes::merged({shapes::circle({64, 64}, 10), shapes::stroke({{30, 60}, {64, 64}, {98, 60}}, 9),
                         shapes::stroke({{64, 64}, {64, 97}}, 9)}),
         white);
}

void manual(PicturePainter& p) {
  p.fill(shapes::polygon({{22, 64}, {52, 40}, {52, 88}}), white);
  p.fill(shapes::polygon({{106, 64}, {76, 40}, {76, 88}}), white);
}

void tilt(PicturePainter& p) {
  // A phone leaning over, with the arc it swings along.
  const float a = -0.35f;
  const vec2 c{64, 70};
  // Turns a point about the origin and moves it to the phone's centre. The negative angle leans
  // the phone left: its upper right corner {18, -30} lands near 71, 36.
  auto turned = [&](vec2 v) { return c + vec2(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)); };
  p.fill(shapes::polygon({turned({-18, -30}), turned({18, -30}), turned({18, 30}), turned({-18, 30})}), white);
  // The screen takes the plate's own colour, so it reads as a hole in the white body.
  p.fill(shapes::polygon({turned({-12, -22}), turned({12, -22}), turned({12, 20}), turned({-12, 20})}), tool);
  p.fill(shapes::arc({64, 70}, 46, pi * 1.15f, pi * 1.85f, 6), white);
}

void automatic(PicturePainter& p) {
  p.fill(shapes::arc({64, 64}, 36, 0.0f, 2.0f * pi, 7), withAlpha(white, 0.8f));
  engine::ui::writeText(p, "AI", 44.0f, {64, 64}, white);
}

void coin(PicturePainter& p) {
  // A dark disc 4 lower shows below the gold one as the coin's thick edge.
  p.fill(shapes::circle({64, 66}, 46), {0.55f, 0.38f, 0.02f, 1.0f});
  p.fillGradient(shapes::circle({64, 62}, 46), {1.0f, 0.9f, 0.4f, 1.0f}, {0.95f, 0.65f, 0.05f, 1.0f});
  p.fill(shapes::arc({64, 62}, 36, 0.0f, 2.0f * pi, 4), {0.8f, 0.55f, 0.05f, 1.0f});
  std::vector<vec2> star;
  for (int i = 0; i < 10; ++i) {
    // Ten points alternate between the outer and inner radius, a tenth of a turn apart, which
    // makes a five-pointed star. The first is at -pi / 2, straight up, at 64, 39.
    const float r = i % 2 == 0 ? 24.0f : 10.0f;
    const float t = -pi / 2.0f + static_cast<float>(i) * pi / 5.0f;
    star.push_back({64 + r * std::cos(t), 63 + r * std::sin(t)});
  }
  p.fill(shapes::polygon(star), {1.0f, 0.97f, 0.75f, 1.0f});
}

void bolt(PicturePainter& p) {
  p.fill(shapes::polygon({{72, 16}, {36, 70}, {60, 70}, {50, 112}, {92, 52}, {68, 52}, {80, 16}}), {1.0f, 0.93f, 0.3f, 1.0f});
}

void missile(PicturePainter& p) {
  p.fill(shapes::polygon({{24, 74}, {30, 64}, {38, 70}}), {1.0f, 0.8f, 0.3f, 1.0f});
  // Covers the blunt end of the flame, which reaches 4 into the body.
  p.fill(shapes::roundedRect({34, 56}, {92, 72}, 7), white);
  p.fill(shapes::polygon({{90, 56}, {108, 64}, {90, 72}}), {0.9f, 0.2f, 0.15f, 1.0f});
  p.fill(shapes::polygon({{40, 56}, {30, 44}, {52, 56}}), {0.9f, 0.2f, 0.15f, 1.0f});
  p.fill(shapes::polygon({{40, 72}, {30, 84}, {52, 72}}), {0.9f, 0.2f, 0.15f, 1.0f});
}

void nitro(PicturePainter& p) {
  p.fill(shapes::polygon({{64, 14}, {90, 58}, {84, 96}, {64, 112}, {44, 96}, {38, 58}}), {0.3f, 0.7f, 1.0f, 1.0f});
  p.fill(shapes::polygon({{64, 46}, {78, 74}, {74, 96}, {64, 104}, {54, 96}, {50, 74}}), {0.85f, 0.95f, 1.0f, 1.0f});
}

void shield(PicturePainter& p) {
  p.fill(shapes::polygon({{64, 16}, {102, 30}, {98, 72}, {64, 112}, {30, 72}, {26, 30}}), white);
  // A smaller blue shield over the white one leaves a white border.
  p.fill(shapes::polygon({{64, 28}, {90, 38}, {87, 70}, {64, 98}, {41, 70}, {38, 38}}), {0.25f, 0.6f, 0.95f, 1.0f});
}

void oil(PicturePainter& p) {
  // The triangle's lower corners, at x 40 and 88, lie inside the circle, so the two join into one
  // drop without a step.
  p.fill(shapes::merged({shapes::circle({64, 80}, 28), shapes::polygon({{64, 18}, {88, 68}, {40, 68}})}), {0.08f, 0.08f, 0.1f, 1.0f});
  p.fill(shapes::circle({54, 78}, 7), withAlpha(white, 0.55f));
}

void ghost(PicturePainter& p) {
  std::vector<vec2> body{{36, 108}, {36, 58}};
  // Carries the outline over the head as a half circle, from 36, 58 through the top at 64, 30 to
  // 92, 58.
  for (int i = 0; i <= 16; ++i) body.push_back(vec2(64, 58) + 28.0f * vec2(-std::cos(pi * i / 16.0f), -std::sin(pi * i / 16.0f)));
  // The hem runs back from right to left, alternating between 108 and 98, and closes at the first
  // point.
  body.insert(body.end(), {{92, 108}, {83, 98}, {74, 108}, {64, 98}, {54, 108}, {45, 98}});
  p.fill(shapes::polygon(body), withAlpha(white, 0.92f));
  p.fill(shapes::merged({shapes::circle({54, 60}, 6), shapes::circle({74, 60}, 6)}), {0.15f, 0.15f, 0.25f, 1.0f});
}

void fire(PicturePainter& p) {
  p.fill(shapes::arc({64, 64}, 32, 0.0f, 2.0f * pi, 7), white);
  // Each tick runs from 18 to 46 off the centre and so crosses the ring at 32.
  p.fill(shapes::merged({shapes::stroke({{64, 18}, {64, 46}}, 7), shapes::stroke({{64, 82}, {64, 110}}, 7),
                         shapes::stroke({{18, 64}, {46, 64}}, 7), shapes::stroke({{82, 64}, {110, 64}}, 7),
                         shapes::circle({64, 64}, 7)}),
         white);
}

struct Icon {
  engine::Color plateColour;
  std::function<void(PicturePainter&)> symbol;
};

// The map sorts by name, so iconNames starts with control_ai and ends with weapon_fire, whatever
// the order of the rows. The coin's plate colour has zero alpha, which means no plate.
const std::map<std::string, Icon>& icons() {
  static const std::map<std::string, Icon> all{
      {"icon_pause", {tool, pause}},          {"icon_play", {tool, play}},
      {"icon_lookback", {tool, lookBack}},    {"icon_coin", {{0, 0, 0, 0}, coin}},
      {"control_steering", {tool, steeringWheel}}, {"control_manual", {tool, manual}},
      {"control_tilt", {tool, tilt}},         {"control_ai", {tool, automatic}},
      {"power_bolt", {power, bolt}},          {"power_missile", {power, missile}},
      {"power_nitro", {power, nitro}},        {"power_shield", {power, shield}},
      {"power_oil", {power, oil}},            {"power_ghost", {power, ghost}},
      {"weapon_fire", {{0.8f, 0.18f, 0.12f, 1.0f}, fire}},
  };
  return all;
}

}  // namespace

const std::vector<std::string>& iconNames() {
  // Built once, on the first call; later calls return the same list.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, icon] : icons()) out.push_back(name);
    return out;
  }();
  return names;
}

engine::TexturePtr drawIcon(const std::string& name) {
  const auto it = icons().find(name);
  // An unknown name gives a null texture, so a caller must check for it.
  if (it == icons().end()) return nullptr;
  PicturePainter painter(size, size);
  // The plate fills most of the picture, so it has to be painted before the symbol.
  if (it->second.plateColour.a > 0.0f) plate(painter, it->second.plateColour);
  it->second.symbol(painter);
  return painter.finish(name);
}

}  // namespace content::pictures
