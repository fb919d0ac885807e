// The minimap: each car's dot where the car is on the map, on the road the picture draws, the
// player's dot marked out, the player's place beside it and no dot for a car that is gone.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "content/pictures/TrackMaps.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "race/hud/MiniMap.h"

namespace {

using race::MiniMap;

// A 120 m x 60 m rectangle of a track, run from its first corner.
const std::vector<glm::vec3> centreLine{{0, 0, 0}, {120, 0, 0}, {120, 0, 60}, {0, 0, 60}};
constexpr float mapCanvasSize = 200.0f;
// The long side spans the picture less its margins (30 of 256 pixels each end), the short side
// half as much, centred: canvas units from the map's centre.
constexpr float farX = (0.5f - 30.0f / 256.0f) * mapCanvasSize;
constexpr float farY = farX / 2.0f;

class MiniMapTest : public hudtest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    engine::SceneObject& picture = engine_->createObject("MiniMap");
    auto& rect = picture.addComponent<engine::ui::RectTransform>();
    rect.setSizeDelta({mapCanvasSize, mapCanvasSize});
    minimap_ = &picture.addComponent<MiniMap>();
    minimap_->fit = kit::MapFit::around(kit::MapFit::groundOf(centreLine), static_cast<float>(content::pictures::mapSide),
                                        content::pictures::mapMargin);
    minimap_->map = rect;
    engine::SceneObject& place = engine_->createObject("Place", &picture.transform());
    place.addComponent<engine::ui::RectTransform>();
    minimap_->placeText = place.addComponent<engine::ui::Text>();
    // Three cars at the first three corners; the second is the player's.
    std::vector<engine::Ref<kit::CarController>> cars;
    for (int i = 0; i < 3; ++i) cars.emplace_back(playerCar(centreLine[static_cast<std::size_t>(i)] + glm::vec3{0.0f, 0.3f, 0.0f}));
    race_.cars = cars;
    race_.player = cars[1];
    frames(1);
  }

  glm::vec2 dotAt(std::size_t i) const {
    return minimap_->dots().at(i)->getComponent<engine::ui::RectTransform>()->anchoredPosition();
  }

  MiniMap* minimap_ = nullptr;
};

TEST_F(MiniMapTest, EachCarsDotIsWhereTheCarIsOnTheMapAndOnTheDrawnRoad) {
  ASSERT_EQ(minimap_->dots().size(), 3u);
  const glm::vec2 expected[] = {{-farX, -farY}, {farX, -farY}, {farX, farY}};
  const engine::TexturePtr picture = content::pictures::drawMiniMap(centreLine, "test-minimap");
  for (std::size_t i = 0; i < 3; ++i) {
    const glm::vec2 at = dotAt(i);
    EXPECT_NEAR(at.x, expected[i].x, 0.05f) << "car " << i;
    EXPECT_NEAR(at.y, expected[i].y, 0.05f) << "car " << i;
    // The picture under the dot is the road, drawn opaque over the see-through plate.
    const int px = static_cast<int>((at.x / mapCanvasSize + 0.5f) * static_cast<float>(picture->width()));
    const int py = static_cast<int>((0.5f - at.y / mapCanvasSize) * static_cast<float>(picture->height()));
    const std::uint8_t alpha = picture->pixels()[static_cast<std::size_t>((py * picture->width() + px) * 4 + 3)];
    EXPECT_EQ(alpha, 255) << "car " << i << " is off the drawn road at pixel " << px << "," << py;
  }
}

TEST_F(MiniMapTest, ThePlayersDotStandsOutAndTheirPlaceShows) {
  const engine::ui::Image& mine = *minimap_->dots()[1];
  const engine::ui::Image& other = *minimap_->dots()[0];
  EXPECT_GT(mine.getComponent<engine::ui::RectTransform>()->sizeDelta().x,
            other.getComponent<engine::ui::RectTransform>()->sizeDelta().x);
  EXPECT_EQ(mine.color(), MiniMap::playerColour);
  EXPECT_EQ(other.color(), MiniMap::carColour);
  const engine::Transform& map = minimap_->map->transform();
  EXPECT_EQ(&mine.transform(), map.child(map.childCount() - 1)) << "the player's dot is drawn over the others";

  EXPECT_EQ(minimap_->placeText->text(), "") << "no place before the race gives one";
  race_.player->positioning().setRacePosition(2);
  frames(1);
  EXPECT_EQ(minimap_->placeText->text(), "P 2/3");
}

TEST_F(MiniMapTest, ACarThatIsGoneLosesItsDotAndTheOthersStay) {
  engine_->destroy(race_.cars[2]->sceneObject());
  frames(1);
  EXPECT_FALSE(minimap_->dots()[2]->sceneObject().activeSelf());
  EXPECT_TRUE(minimap_->dots()[0]->sceneObject().activeSelf());
  EXPECT_TRUE(minimap_->dots()[1]->sceneObject().activeSelf());
  // The race's list shrinks (a player left the room): the extra dot hides too.
  race_.cars.pop_back();
  race_.cars.pop_back();
  frames(1);
  EXPECT_FALSE(minimap_->dots()[1]->sceneObject().activeSelf());
  EXPECT_TRUE(minimap_->dots()[0]->sceneObject().activeSelf());
}

}  // namespace
