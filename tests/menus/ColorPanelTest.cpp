/*
 * Drives the car chooser's colour panel with simulated taps and checks that swatches, stored
 * choice and paint agree. A test seeds the profile or the multiplayer flag first, then openColors
 * opens the chooser and slides the panel in. The outcome is read in three places: the swatch
 * marks, the profile, and the paint, which sits on the body for Sparrow and in the fake painter's
 * record for cars shown by their race template.
 */
#include <string>
#include <vector>

#include "MainMenuFixture.h"
#include "menus/CarInSelectMenuTemplate.h"
#include "menus/CarSetColorUI.h"
#include "menus/ColorPresentUI.h"
#include "menus/SelectCarMenuUI.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/WorldLoading.h"

namespace {

// The chooser with its colour panel slid in.
class ColorPanelTest : public menutest::MainMenuFixture {
 protected:
  void openColors() {
    openChooser();
    // tap clicks a screen position, so the swatches can't be hit until the panel has slid up from
    // y -400; three seconds cover that.
    tap(*colorsTab_);
    run(3.0f);
  }

  // Which shown swatches are selected, e.g. "-x-", checked against mark and scale.
  std::string selection() const {
    std::string seen;
    for (const menus::ColorPresentUI* swatch : shownSwatches()) {
      const bool marked = swatch->SelectedObject->activeSelf();
      const float scale = swatch->transform().localScale().x;
      // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
      // returning void.
      EXPECT_FLOAT_EQ(scale, marked ? 1.2f : 0.8f) << "scale follows the mark";
      seen += marked ? "x" : "-";
    }
    return seen;
  }

  // The paint on the displayed Sparrow's body.
  glm::vec4 sparrowPaint() const {
    // Call this only while Sparrow is displayed: "Body" is a child of its display template, and
    // the race template has no such child.
    const auto* body = chooser_->CarInScene()->transform().find("Body");
    return body->sceneObject().getComponent<engine::MeshRenderer>()->propertyBlock().getColor("_Color");
  }

  // The list belongs to the displayed car's painter, so fetch it again after changing cars.
  const std::vector<kit::CarColorPreset>& racePaints() const {
    return chooser_->CarInScene()->getComponent<menutest::FakeCarPainter>()->paints;
  }
};

TEST_F(ColorPanelTest, SwatchesShowTheCarsColoursWithTheStoredOneSelectedAndPainted) {
  kit::PlayerProfile::setColorIndex("Sparrow", 2);
  openColors();
  const std::vector<menus::ColorPresentUI*> swatches = shownSwatches();
  ASSERT_EQ(swatches.size(), 3u);
  EXPECT_FALSE(colors_->ColorPresentRef->sceneObject().activeSelf()) << "the template stays hidden";
  EXPECT_EQ(selection(), "--x");
  EXPECT_EQ(sparrowPaint(), glm::vec4(0, 0, 1, 1));
  for (int i = 0; i < 3; ++i) {
    const auto* rect = swatches[static_cast<std::size_t>(i)]->getComponent<engine::ui::RectTransform>();
    // The template sits at x 20 and is 30 wide, so the swatches land at 20, 90 and 160.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 20.0f + 70.0f * static_cast<float>(i)) << "gap 40 plus width 30";
  }
  EXPECT_EQ(swatches[1]->MainColorImage->color(), glm::vec4(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(swatches[1]->SmoothnessImage->color().a, 0.7f) << "smoothness 1 at MaxSmoothness";
  EXPECT_FLOAT_EQ(swatches[2]->SmoothnessImage->color().a, 0.2f * 0.7f);
}

TEST_F(ColorPanelTest, PressingASwatchStoresItPaintsTheCarAndMovesTheSelection) {
  openColors();
  EXPECT_EQ(selection(), "x--") << "never stored: the first colour";
  tap(*shownSwatches()[1]->GetButton());
  EXPECT_EQ(selection(), "-x-");
  EXPECT_EQ(kit::PlayerProfile::colorIndex("Sparrow", 3), 1);
  EXPECT_EQ(sparrowPaint(), glm::vec4(0, 1, 0, 1));

  tap(*next_);
  ASSERT_EQ(caption(), "Viper");
  EXPECT_EQ(shownSwatches().size(), 2u) << "the third swatch is hidden for a car with two colours";
  EXPECT_EQ(selection(), "x-");
  tap(*shownSwatches()[1]->GetButton());
  // Viper names no display template, so its race template is shown and the fake painter there
  // records the colour.
  EXPECT_EQ(racePaints().back(), car("Viper")->availableColors[1]) << "a race template paints through its controller";
  EXPECT_EQ(kit::PlayerProfile::colorIndex("Viper", 2), 1);
  EXPECT_EQ(kit::PlayerProfile::colorIndex("Sparrow", 3), 1) << "each car keeps its own colour";

  tap(*prev_);
  EXPECT_EQ(selection(), "-x-") << "back on Sparrow its stored colour is selected again";
  EXPECT_EQ(sparrowPaint(), glm::vec4(0, 1, 0, 1));
}

TEST_F(ColorPanelTest, MoreColoursThanTheMaximumGetSevenSwatchesAndOneError) {
  // The flag is set before opening because Rainbow is only in the multiplayer car list, where it
  // comes first. Index 7 is its eighth and last colour, one past the seven swatches.
  kit::WorldLoading::setMultiplayer(true);
  kit::PlayerProfile::setColorIndex("Rainbow", 7);
  openColors();
  ASSERT_EQ(caption(), "Rainbow");
  EXPECT_EQ(shownSwatches().size(), 7u);
  int errors = 0;
  for (const engine::LogEntry& line : engine_->log().capture().entries()) {
    if (line.level != engine::LogLevel::Error) continue;
    ++errors;
    EXPECT_EQ(line.text, "In carPreset(Rainbow) Available colors are greater than the maximum count (Max count is 7)");
  }
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(selection(), "-------") << "the stored eighth colour has no swatch";
  EXPECT_EQ(racePaints().back(), car("Rainbow")->availableColors[7]) << "but the car wears it";
}

}  // namespace
