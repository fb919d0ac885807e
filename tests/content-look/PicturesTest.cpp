// The pictures the game draws itself: the painter's edges and unions, a track's map fitted to its
// card, and every named picture drawing something that is not one flat colour.
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/pictures/GamePictures.h"
#include "content/pictures/TrackMaps.h"
#include "platform/engine/ui/PictureLibrary.h"
#include "platform/engine/ui/PicturePainter.h"

namespace {

namespace shapes = engine::ui::shapes;
using engine::ui::PicturePainter;

float coveredArea(const PicturePainter& p) {
  float sum = 0.0f;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) sum += p.at(x, y).a;
  }
  return sum;
}

TEST(PicturePainter, FillsShapesByTheirAreaWithSmoothEdgesAndUnitesOverlaps) {
  PicturePainter circle(64, 64);
  circle.fill(shapes::circle({32, 32}, 20.5f), {1, 0, 0, 1});
  EXPECT_NEAR(coveredArea(circle), 3.14159f * 20.5f * 20.5f, 40.0f);
  EXPECT_EQ(circle.at(32, 32), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(circle.at(2, 2).a, 0.0f);
  // An edge pixel is partly covered, not all or nothing.
  const float edge = circle.at(52, 32).a;
  EXPECT_GT(edge, 0.05f);
  EXPECT_LT(edge, 0.95f);

  // Two overlapping halves of one see-through shape cover their overlap once.
  PicturePainter united(40, 20);
  united.fill(shapes::merged({shapes::rect({0, 0}, {25, 20}), shapes::rect({15, 0}, {40, 20})}), {0, 0, 1, 0.5f});
  EXPECT_FLOAT_EQ(united.at(20, 10).a, united.at(5, 10).a);

  // A stroke covers the points it runs through, also where it turns.
  PicturePainter line(64, 64);
  line.fill(shapes::stroke({{8, 8}, {56, 8}, {56, 56}}, 6), {1, 1, 1, 1});
  EXPECT_GT(line.at(30, 8).a, 0.99f);
  EXPECT_GT(line.at(56, 8).a, 0.99f);
  EXPECT_EQ(line.at(30, 30).a, 0.0f);
}

TEST(TrackMaps, TheCentreLineFillsTheSquareKeepingItsShape) {
  // A 200 x 100 rectangle of way points: its long side spans the square less the margins, its
  // short side half of that, centred; the data's forward axis runs up the picture.
  const std::vector<glm::vec2> fitted = content::pictures::fitToSquare({{0, 0}, {200, 0}, {200, 100}, {0, 100}}, 256.0f, 28.0f);
  ASSERT_EQ(fitted.size(), 4u);
  EXPECT_NEAR(fitted[1].x - fitted[0].x, 200.0f, 1e-3f);
  EXPECT_NEAR(fitted[0].y - fitted[3].y, 100.0f, 1e-3f);
  EXPECT_NEAR(fitted[0].x, 28.0f, 1e-3f);
  EXPECT_NEAR((fitted[0].y + fitted[3].y) / 2.0f, 128.0f, 1e-3f);
  EXPECT_TRUE(content::pictures::fitToSquare({}, 256.0f, 28.0f).empty());
}

bool uniform(const engine::Texture& t) {
  const auto& px = t.pixels();
  for (std::size_t i = 4; i < px.size(); i += 4) {
    for (int c = 0; c < 4; ++c) {
      if (px[i + static_cast<std::size_t>(c)] != px[static_cast<std::size_t>(c)]) return false;
    }
  }
  return true;
}

TEST(GamePictures, EveryNamedPictureDrawsAndEachTrackHasItsOwnMap) {
  content::pictures::registerGamePictures();
  std::set<std::vector<std::uint8_t>> maps;
  int trackCards = 0;
  for (const std::string& name : content::pictures::gamePictureNames()) {
    SCOPED_TRACE(name);
    const engine::TexturePtr picture = engine::ui::PictureLibrary::shared().find(name);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(uniform(*picture));
    const bool trackCard = name.starts_with("track-select/") && std::isdigit(static_cast<unsigned char>(name.back()));
    if (trackCard) {
      ++trackCards;
      maps.insert(picture->pixels());
    }
  }
  EXPECT_EQ(trackCards, 8 + 3 + 3 + 3);
  // Ten different race scenes, one locked card picture per city besides (Baltimore locks none,
  // its seventh card races the Los Angeles track): every map of a distinct track differs.
  EXPECT_GE(maps.size(), 10u + 3u);
}

}  // namespace
