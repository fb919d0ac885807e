/*
 * Builds one table that maps every widget kind to its colour, shape and state tints, and copies
 * entries from it onto images and widgets. The helpers at the top make the shapes and tint blocks,
 * looks() combines them with the palette, and lookOf() keeps the finished table for the life of
 * the program. Both apply() overloads read that table, so a widget and its image agree as long as
 * they are given the same kind.
 */
#include "content/scenes/Theme.h"

#include <map>

namespace content::theme {

namespace {

// A depth of zero or less leaves the shape's shadow fields at their defaults. Otherwise the blur
// grows with the depth: rounded(24, 10) gives an offset of -10 and a softness of 15.
engine::ui::ImageShape rounded(float radius, float shadowDepth, float sheen = 0.0f) {
  engine::ui::ImageShape shape;
  shape.cornerRadius = radius;
  if (shadowDepth > 0.0f) {
    shape.shadow = palette::shadow;
    shape.shadowOffset = {0.0f, -shadowDepth};
    shape.shadowSoftness = shadowDepth * 1.5f;
  }
  shape.sheen = sheen;
  return shape;
}

// A widget drawn in white and tinted by its state: the state colours are the colours it shows.
engine::ui::ColorBlock states(engine::Color normal, engine::Color pressed, engine::Color selected) {
  engine::ui::ColorBlock block;
  block.normal = normal;
  // Highlighted and selected share one colour, so callers pass three colours and the disabled one
  // is the same for all.
  block.highlighted = selected;
  block.pressed = pressed;
  block.selected = selected;
  block.disabled = palette::idle;
  block.fadeDuration = 0.08f;
  return block;
}

// A widget in its own colour, darker while pressed, a little see-through when it takes no input.
engine::ui::ColorBlock shaded() {
  // The values are positional and follow the field order of ColorBlock, so a reordering there
  // would silently swap tints here.
  return {engine::colors::white, engine::colors::white, {0.72f, 0.72f, 0.76f, 1.0f}, engine::colors::white,
          {0.55f, 0.55f, 0.6f, 0.6f}, 1.0f, 0.08f};
}

std::map<Kind, Look> looks() {
  using namespace palette;
  const engine::ui::ColorBlock plain{};
  engine::ui::ImageShape field = rounded(spacing::corner, 0.0f);
  field.outline = {0.55f, 0.60f, 0.72f, 0.6f};
  field.outlineWidth = 2.0f;
  engine::ui::ImageShape card = rounded(18.0f, 6.0f);
  card.outline = {1.0f, 1.0f, 1.0f, 0.10f};
  card.outlineWidth = 2.0f;
  engine::ui::ImageShape panel = rounded(24.0f, 10.0f);
  panel.outline = {1.0f, 1.0f, 1.0f, 0.08f};
  panel.outlineWidth = 2.0f;
  // Each row gives colour, shape and states in the order of Look. Buttons have a white base so
  // that the state colours show unchanged, while fields keep their own colour and use white as the
  // normal tint.
  return {
      {Kind::Backdrop, {night, {}, plain}},
      {Kind::Panel, {palette::panel, panel, plain}},
      {Kind::Card, {palette::card, card, shaded()}},
      {Kind::PrimaryButton, {engine::colors::white, rounded(spacing::corner, 5.0f, 0.10f), states(accent, accentDeep, accentBright)}},
      {Kind::Button, {engine::colors::white, rounded(spacing::corner, 5.0f, 0.08f), states(second, secondDeep, secondBright)}},
      {Kind::Field, {palette::field, field, states(engine::colors::white, {0.9f, 0.92f, 0.96f, 1.0f}, engine::colors::white)}},
      {Kind::ToggleBox, {palette::field, rounded(8.0f, 0.0f), states(engine::colors::white, {0.85f, 0.87f, 0.92f, 1.0f}, engine::colors::white)}},
      {Kind::Checkmark, {accent, rounded(5.0f, 0.0f), plain}},
      {Kind::Slider, {engine::colors::white, {}, states(accent, accentDeep, accentBright)}},
      {Kind::Dropdown, {palette::field, field, states(engine::colors::white, {0.9f, 0.92f, 0.96f, 1.0f}, engine::colors::white)}},
      {Kind::HudPane, {hudPane, rounded(12.0f, 0.0f), plain}},
      {Kind::HudButton, {engine::colors::white, rounded(16.0f, 4.0f, 0.10f), shaded()}},
  };
}

}  // namespace

const Look& lookOf(Kind kind) {
  // Built once, at the first call; the map is const, so the returned references stay valid.
  static const std::map<Kind, Look> all = looks();
  // A kind without a row makes at() throw std::out_of_range, so a new Kind needs an entry in
  // looks().
  return all.at(kind);
}

// Sets no state tints; a widget that reacts to input needs the Selectable overload as well.
void apply(engine::ui::Image& image, Kind kind) {
  const Look& look = lookOf(kind);
  image.setColor(look.colour);
  image.setShape(look.shape);
}

void apply(engine::ui::Selectable& widget, Kind kind) { widget.setColors(lookOf(kind).states); }

}  // namespace content::theme
