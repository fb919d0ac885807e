#pragma once
// The game's one look: the palette, the type sizes, the spacing and the shape and state colours of
// every kind of widget. The widget builders, the menus' backdrops and the race HUD all take their
// colours and shapes from here, so a change of look is a change of this file.
#include "platform/engine/media/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Selectable.h"

namespace content::theme {

namespace palette {
inline const engine::Color night{0.05f, 0.06f, 0.11f, 1.0f};      // backdrops, top
inline const engine::Color dusk{0.13f, 0.10f, 0.22f, 1.0f};       // backdrops, bottom
inline const engine::Color panel{0.11f, 0.13f, 0.20f, 0.94f};     // panels and dialogs
inline const engine::Color card{0.17f, 0.20f, 0.29f, 1.0f};       // cards and list rows
inline const engine::Color accent{1.0f, 0.53f, 0.10f, 1.0f};      // main buttons, highlights
inline const engine::Color accentDeep{0.80f, 0.35f, 0.04f, 1.0f};
inline const engine::Color accentBright{1.0f, 0.68f, 0.30f, 1.0f};
inline const engine::Color second{0.18f, 0.52f, 0.95f, 1.0f};     // other buttons
inline const engine::Color secondDeep{0.10f, 0.35f, 0.72f, 1.0f};
inline const engine::Color secondBright{0.38f, 0.66f, 1.0f, 1.0f};
inline const engine::Color idle{0.36f, 0.38f, 0.44f, 0.75f};      // a widget that takes no input
inline const engine::Color field{0.95f, 0.96f, 0.98f, 1.0f};
inline const engine::Color ink{0.08f, 0.09f, 0.13f, 1.0f};        // text on light fields
inline const engine::Color hint{0.50f, 0.53f, 0.60f, 1.0f};
inline const engine::Color text{0.97f, 0.97f, 1.0f, 1.0f};        // text on dark
inline const engine::Color muted{0.70f, 0.74f, 0.84f, 1.0f};
inline const engine::Color gold{1.0f, 0.83f, 0.16f, 1.0f};        // titles' accent, coins
inline const engine::Color danger{0.90f, 0.26f, 0.22f, 1.0f};
inline const engine::Color go{0.20f, 0.72f, 0.32f, 1.0f};
inline const engine::Color shadow{0.0f, 0.0f, 0.0f, 0.45f};
inline const engine::Color hudPane{0.04f, 0.05f, 0.09f, 0.62f};
}  // namespace palette

namespace type {
inline constexpr int title = 60;
inline constexpr int heading = 36;
inline constexpr int button = 26;
inline constexpr int body = 24;
inline constexpr int caption = 20;
}  // namespace type

namespace spacing {
inline constexpr float gap = 12.0f;
inline constexpr float margin = 24.0f;
inline constexpr float corner = 14.0f;  // the rounding of buttons and fields
}  // namespace spacing

// Every kind of widget the game's screens are made of.
enum class Kind { Backdrop, Panel, Card, PrimaryButton, Button, Field, ToggleBox, Checkmark, Slider, Dropdown, HudPane, HudButton };
inline constexpr Kind allKinds[] = {Kind::Backdrop,  Kind::Panel,     Kind::Card,   Kind::PrimaryButton,
                                    Kind::Button,    Kind::Field,     Kind::ToggleBox, Kind::Checkmark,
                                    Kind::Slider,    Kind::Dropdown,  Kind::HudPane, Kind::HudButton};

struct Look {
  engine::Color colour;             // the graphic's own colour
  engine::ui::ImageShape shape;     // its corners, shadow, outline, sheen
  engine::ui::ColorBlock states;    // a widget's tint by state (normal, pressed, selected, disabled)
};

const Look& lookOf(Kind kind);
// Gives the image the kind's colour and shape.
void apply(engine::ui::Image& image, Kind kind);
// Gives the widget the kind's state colours.
void apply(engine::ui::Selectable& widget, Kind kind);

}  // namespace content::theme
