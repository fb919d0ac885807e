/*
 * Checks that the rows of the race and drift rating lists show the right texts and hold on to
 * their own rectangle. For the race, the kit's rating screen copies a row template for each car,
 * so the test covers the template, the copying and the refresh together. The drift row is filled
 * directly, without a screen. The time text is optional, and the race case runs both with and
 * without it.
 */
#include <string>

#include "HudFixture.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/RatingScreen.h"
#include "race/hud/DriftRatingPlayerUI.h"
#include "race/hud/RaceRatingPlayerUI.h"

namespace {

class RatingRowsTest : public hudtest::HudFixture {
 protected:
  // The text is made a child of the row, so copying the row brings it along.
  engine::ui::Text& textBelow(engine::SceneObject& row, const char* name) {
    return engine_->createObject(name, &row.transform()).addComponent<engine::ui::Text>();
  }
  // A row template with a name, a place and (when asked) a time text.
  engine::SceneObject& raceRowTemplate(bool withTime) {
    engine::SceneObject& row = engine_->createTemplate("RaceRow");
    row.addComponent<engine::ui::RectTransform>();
    // A template's fields point at the template's own texts; the checks below rely on each copy
    // pointing at its own instead.
    auto& view = row.addComponent<race::RaceRatingPlayerUI>();
    view.PlayerNameText = textBelow(row, "Name");
    view.PositionText = textBelow(row, "Position");
    if (withTime) view.TimeText = textBelow(row, "Time");
    return row;
  }
  // Joins the texts as name, place and time, such as "Bo|1|00:00.00"; a dash stands for a row
  // without a time text.
  static std::string shown(const engine::SceneObject& row) {
    const auto& view = *row.getComponent<race::RaceRatingPlayerUI>();
    return view.PlayerNameText->text() + "|" + view.PositionText->text() + "|" + (view.TimeText ? view.TimeText->text() : "-");
  }
};

// The kit's rating screen builds one row per car and refreshes them when the order changes.
TEST_F(RatingRowsTest, TheKitsRatingScreenFillsTheRaceRowsInRaceOrder) {
  for (const bool withTime : {true, false}) {
    SCOPED_TRACE(withTime);
    // Each pass needs an empty engine, or the rows and cars of the first pass would still be
    // there.
    freshEngine();
    kit::CarController& first = playerCar({0.0f, 0.3f, 0.0f});
    kit::CarController& second = playerCar({5.0f, 0.3f, 0.0f});
    first.playerName = "Ada";
    second.playerName = "Bo";
    // The second playerCar call left only its own car in the list, so both are entered again.
    race_.cars = {first, second};
    // The places run against the list order: Ada comes first in the list but is second in the
    // race. Rows in mere list order would therefore fail.
    first.positioning().setRacePosition(2);
    second.positioning().setRacePosition(1);
    engine::SceneObject& list = engine_->createObject("Rating");
    auto& screen = list.addComponent<kit::RatingScreen>();
    screen.rowTemplate = raceRowTemplate(withTime);
    screen.rowsParent = list.transform();
    // The screen creates its rows during this frame, so the places, template and parent must be
    // set before it.
    frames(1);
    ASSERT_EQ(list.transform().childCount(), 2);
    const char* noTime = withTime ? "00:00.00" : "-";
    EXPECT_EQ(shown(list.transform().child(0)->sceneObject()), std::string("Bo|1|") + noTime);
    EXPECT_EQ(shown(list.transform().child(1)->sceneObject()), std::string("Ada|2|") + noTime);

    first.positioning().setRacePosition(1);
    second.positioning().setRacePosition(2);
    // The places alone do not refresh the rows; the screen listens for this event. The checks
    // follow without a frame, so the refresh has to happen inside the call.
    race_.ratingChanged.invoke();
    EXPECT_EQ(shown(list.transform().child(0)->sceneObject()), std::string("Ada|1|") + noTime);
    const engine::SceneObject& row = list.transform().child(0)->sceneObject();
    EXPECT_EQ(row.getComponent<race::RaceRatingPlayerUI>()->Rect(), row.getComponent<engine::ui::RectTransform>())
        << "each copy keeps its own rectangle";
  }
}

TEST_F(RatingRowsTest, ADriftRowShowsNameAndScoreAndKeepsItsRectangle) {
  engine::SceneObject& row = engine_->createObject("DriftRow");
  auto& rect = row.addComponent<engine::ui::RectTransform>();
  auto& view = row.addComponent<race::DriftRatingPlayerUI>();
  view.PlayerNameText = textBelow(row, "Name");
  view.ScoreText = textBelow(row, "Score");
  // The score arrives as finished text and is shown unchanged, with no formatting by the row.
  view.UpdateData("Cy", "1250");
  EXPECT_EQ(view.PlayerNameText->text(), "Cy");
  EXPECT_EQ(view.ScoreText->text(), "1250");
  // Compared by address: the row must return the rectangle on its own object.
  EXPECT_EQ(view.Rect(), &rect);
}

}  // namespace
