/*
 * Builds two sliding rows of choices and hands each to a carousel behaviour. Both builders work
 * alike: a clip frame holds one wide panel, the choices sit in that panel at a fixed pitch, and
 * the carousel on the frame gets the panel's RectTransform and two arrow buttons. The choices keep
 * their places inside the panel while the panel slides, so the pitch has to match the carousel's
 * own stops; both pitches are taken from constants of the carousel classes.
 */
#include "content/scenes/ShowroomCarousels.h"

#include <iterator>

#include "arcade/animation/SlideCharactor.h"
#include "arcade/animation/SlideWheel.h"
#include "content/scenes/ClipFrame.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace content {
namespace {

struct Driver {
  const char* name;
  engine::Color suit;
};
constexpr float cardPitch = arcade::SlideCharactor::cardWidth;
// Where the row starts, with its first card in the middle of the frame: over 900, so the row is at
// its left end (left arrow blocked), yet under 900 after the first physics step of a slide right
// (a tenth of a card), so that the first press frees the left arrow for good. A slide back ends
// over 900 again, unless the presses' timing left the row 40 units short.
constexpr float firstCardAt = 940.0f;
// Cards 440 wide at a pitch of 478 leave a gap of 38 between neighbours.
const glm::vec2 cardSize{440.0f, 110.0f};
const Driver drivers[] = {{"ACE", {1.0f, 0.45f, 0.08f, 1.0f}},   {"BLAZE", {0.9f, 0.2f, 0.2f, 1.0f}},
                          {"COMET", {0.3f, 0.6f, 1.0f, 1.0f}},   {"DASH", {0.2f, 0.75f, 0.35f, 1.0f}},
                          {"EDGE", {0.6f, 0.35f, 0.9f, 1.0f}},   {"FLASH", {1.0f, 0.85f, 0.2f, 1.0f}},
                          {"GRIT", {0.55f, 0.45f, 0.35f, 1.0f}}, {"HAVOC", {0.85f, 0.3f, 0.6f, 1.0f}},
                          {"IVY", {0.3f, 0.8f, 0.75f, 1.0f}},    {"JINX", {0.75f, 0.78f, 0.85f, 1.0f}}};

// The sign is turned because the strip moves left: the second choice sits at +482 in the strip,
// and with the strip at -482 it lands at 482 - 482 = 0, the middle of the frame.
constexpr float wheelStop = -arcade::SlideWheel::secondStopX;
const glm::vec2 wheelSize{440.0f, 64.0f};
constexpr const char* wheels[] = {"STREET RIMS", "OFF-ROAD TYRES"};

engine::ui::RectTransform& rowOf(engine::SceneObject& row) { return *row.getComponent<engine::ui::RectTransform>(); }

void addCard(engine::SceneObject& row, const Driver& driver, float x) {
  engine::ui::Image& card = addImage(row, driver.name, {x, 0.0f}, cardSize);
  theme::apply(card, theme::Kind::Card);
  // Cards and badges are there to be seen; with raycasts off they do not catch the pointer.
  card.setRaycastTarget(false);
  engine::ui::Image& badge = addImage(card.sceneObject(), "Suit", {-160.0f, 0.0f}, {70.0f, 70.0f});
  badge.setColor(driver.suit);
  badge.setRaycastTarget(false);
  addText(card.sceneObject(), "Name", driver.name, {40.0f, 0.0f}, {300.0f, 60.0f}, theme::type::heading);
}

void addDriverCards(engine::SceneObject& canvas) {
  engine::SceneObject& frame = addClipFrame(canvas, "DriverCards", {0.0f, -175.0f}, {960.0f, 130.0f});
  const float rowWidth = cardPitch * static_cast<float>(std::size(drivers));
  engine::SceneObject& row = addPanel(frame, "Row", {firstCardAt, 0.0f}, {rowWidth, cardSize.y});
  // Cancels the row's own offset: the first card lands at 940 - 940 = 0 in the frame, the second
  // at 940 - 462 = 478.
  float x = -firstCardAt;
  for (const Driver& driver : drivers) {
    addCard(row, driver, x);
    x += cardPitch;
  }
  auto& carousel = frame.addComponent<arcade::SlideCharactor>();
  carousel.charactorSlider = rowOf(row);
  // The arrows belong to the canvas, since the frame would clip them: it ends 480 from its middle
  // and they begin at 520.
  carousel.left = addButton(canvas, "CardsLeft", "<", {-560.0f, -175.0f}, {80.0f, 80.0f});
  carousel.right = addButton(canvas, "CardsRight", ">", {560.0f, -175.0f}, {80.0f, 80.0f});
}

void addWheelStrip(engine::SceneObject& canvas) {
  // The frame ends 230 from its middle and the second choice begins at 482 - 220 = 262, so just
  // one choice shows at either stop.
  engine::SceneObject& frame = addClipFrame(canvas, "WheelStrip", {0.0f, -290.0f}, {460.0f, 70.0f});
  engine::SceneObject& strip = addPanel(frame, "Strip", {0.0f, 0.0f}, {2.0f * wheelStop, wheelSize.y});
  float x = 0.0f;
  for (const char* wheel : wheels) {
    engine::ui::Image& choice = addImage(strip, wheel, {x, 0.0f}, wheelSize);
    theme::apply(choice, theme::Kind::Card);
    choice.setRaycastTarget(false);
    addText(choice.sceneObject(), "Name", wheel, {0.0f, 0.0f}, wheelSize, theme::type::button);
    x += wheelStop;
  }
  auto& carousel = frame.addComponent<arcade::SlideWheel>();
  carousel.charactorSlider = rowOf(strip);
  carousel.left = addButton(canvas, "WheelsLeft", "<", {-300.0f, -290.0f}, {70.0f, 60.0f});
  carousel.right = addButton(canvas, "WheelsRight", ">", {300.0f, -290.0f}, {70.0f, 60.0f});
}

}  // namespace

void addShowroomCarousels(engine::SceneObject& canvas) {
  addDriverCards(canvas);
  addWheelStrip(canvas);
}

}  // namespace content
