/*
 * Exercises the city and track card lists of the track selection screen, from a tap on a card to
 * the race scene that starts. A city card stores IndexCity. Baltimore, city 0, then opens its own
 * list, where a track card stores Count and unblocks the play button; cities 1 to 3 store Count 0
 * themselves and leave the city list on screen. LoadGamePlay later turns the stored pair into a
 * scene, so the preferences are what links the lists to the race. Tests that need a different
 * layout, or a fresh screen per case, create a TrackScreen themselves instead of using the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/trackselect/TrackCards.h"
#include "menus/trackselect/TrackTemplate.h"
#include "engine-ui/UiScene.h"
#include "foundation/SceneCatalogue.h"
#include "menus/trackselect/TrackScreen.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

using menus::TrackListDetails;
using menus::trackselect::cardPart;
using tracktest::TrackScreen;

struct CardLists : ::testing::Test, TrackScreen {
  // The fallback -7 stands for a key never written, which keeps it apart from a stored index 0.
  int pref(const char* key) { return engine.preferences().getInt(key, -7); }
  bool logged(const std::string& text) { return engine.log().capture().contains(engine::LogLevel::Info, text); }
  // The path is followed from the card by child index: {2, 1} is the second child of the third
  // child. On a card {0} is the glow, {1} the picture with its button, {2} the glow behind the
  // name, {2, 0} the text label and {2, 1} the name picture. An image without a sprite gives
  // "(none)", so the absence can be compared like a name.
  std::string spriteOf(const TrackListDetails& list, int index, std::initializer_list<int> path) {
    const auto& sprite = uitest::get<engine::ui::Image>(*cardPart(card(list, index), path)).sprite();
    return sprite ? sprite->name() : "(none)";
  }
  // A track counts as locked when the button on its picture, child 1, takes no clicks.
  bool locked(const TrackListDetails& list, int index) {
    return !uitest::get<engine::ui::Button>(*cardPart(card(list, index), {1})).interactable();
  }
  // The animator sits on the card itself, and being enabled is what marks the card as the
  // highlighted one.
  bool animating(const TrackListDetails& list, int index) {
    return uitest::get<engine::Animator>(card(list, index)).enabled();
  }
  std::string label(const TrackListDetails& list, int index) {
    return uitest::get<engine::ui::Text>(*cardPart(card(list, index), {2, 0})).text();
  }
};

TEST_F(CardLists, StartingBuildsTheCityCardsWithTheirPicturesAndShowsOnlyTheCityList) {
  const auto& cities = lists->managerTrackDetails;
  ASSERT_EQ(cities.trackChild.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject& city = card(cities, i);
    const std::string n = std::to_string(i);
    EXPECT_EQ(city.name(), n);
    EXPECT_EQ(&city.transform().parent()->sceneObject(), cities.Parent.get());
    EXPECT_EQ(spriteOf(cities, i, {0}), "glow" + n);
    EXPECT_EQ(spriteOf(cities, i, {1}), "city" + n);
    EXPECT_EQ(spriteOf(cities, i, {2}), "nameGlow" + n);
    EXPECT_EQ(spriteOf(cities, i, {2, 1}), "name" + n);
    // A city shows its name as a picture, so the text label beside it is hidden; the track cards
    // are the ones read through label().
    EXPECT_TRUE(cardPart(city, {2, 1})->activeSelf());
    EXPECT_FALSE(cardPart(city, {2, 0})->activeSelf());
    const auto& onCard = uitest::get<menus::TrackTemplate>(city);
    EXPECT_EQ(onCard.Index, i);
    EXPECT_TRUE(onCard.CityTrackBool);
  }
  // After the build, go still refers to the last card created, index 3 of four.
  EXPECT_EQ(cities.go.get(), &card(cities, 3));
  EXPECT_TRUE(shown(cities));
  // The casts give the braced list a single element type, which the loop needs in order to deduce
  // it.
  for (const TrackListDetails* list : {static_cast<const TrackListDetails*>(&lists->baltimoreDetails),
                                       static_cast<const TrackListDetails*>(&lists->desertDetails),
                                       static_cast<const TrackListDetails*>(&lists->newYorkDetails),
                                       static_cast<const TrackListDetails*>(&lists->losAngelesDetails)}) {
    EXPECT_FALSE(shown(*list));
  }
  EXPECT_EQ(lists->Play.get(), play) << "the play button comes from the three-card screen";
}

TEST_F(CardLists, TrackCardsAreLabelledFromTrackOneAndCarryTheirCitysGlow) {
  const auto& baltimore = lists->baltimoreDetails;
  ASSERT_EQ(baltimore.trackChild.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(label(baltimore, i), "Track " + std::to_string(i + 1));
    EXPECT_EQ(spriteOf(baltimore, i, {1}), "Baltimore" + std::to_string(i));
    EXPECT_EQ(spriteOf(baltimore, i, {0}), "(none)") << "Baltimore cards keep the template's glow";
    EXPECT_EQ(uitest::get<menus::TrackTemplate>(card(baltimore, i)).Index, i);
    EXPECT_FALSE(uitest::get<menus::TrackTemplate>(card(baltimore, i)).CityTrackBool);
    EXPECT_FALSE(locked(baltimore, i));
  }
  struct CityCase {
    const TrackListDetails* list;
    const char* glow;
    std::vector<bool> locks;
  };
  // The glow number is the city's index and not its place in this table: Los Angeles is 1, Desert
  // 2 and New York 3. In the locks true means locked, so Los Angeles has only its middle track
  // closed.
  const CityCase cases[] = {{&lists->desertDetails, "glow2", {false, true, true}},
                            {&lists->newYorkDetails, "glow3", {false, true, true}},
                            {&lists->losAngelesDetails, "glow1", {false, true, false}}};
  for (const CityCase& city : cases) {
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(city.list->ScrollView_Obj->name() + " card " + std::to_string(i));
      EXPECT_EQ(label(*city.list, i), "Track " + std::to_string(i + 1));
      EXPECT_EQ(spriteOf(*city.list, i, {0}), city.glow);
      // substr(4) drops "glow" and keeps the number, so "glow2" gives the expected "nameGlow2".
      EXPECT_EQ(spriteOf(*city.list, i, {2}), std::string("name") + "Glow" + std::string(city.glow).substr(4));
      EXPECT_EQ(locked(*city.list, i), city.locks[static_cast<std::size_t>(i)]);
    }
  }
}

TEST_F(CardLists, BaltimoreThenItsThirdTrackStoresCityZeroTrackTwoAndStartsRaceEleven) {
  engine.preferences().setString("Singleplayer", "Level");
  tapCard(lists->managerTrackDetails, 0);
  EXPECT_EQ(pref("IndexCity"), 0);
  EXPECT_TRUE(shown(lists->baltimoreDetails));
  EXPECT_FALSE(shown(lists->managerTrackDetails));
  EXPECT_FALSE(playInteractable()) << "no track chosen yet";
  // Baltimore's city card leaves Count unwritten, because the track is still to be chosen; the
  // cards of the other cities store 0.
  EXPECT_EQ(pref("Count"), -7);

  tapCard(lists->baltimoreDetails, 2);
  EXPECT_EQ(pref("Count"), 2);
  EXPECT_EQ(pref("IndexCity"), 0) << "a track card leaves the city alone";
  EXPECT_TRUE(logged("On count2"));
  EXPECT_TRUE(playInteractable());
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(animating(lists->baltimoreDetails, i), i == 2) << i;
    // The cards that were not chosen stop animating and rest at 0.9 of full size. The scale of the
    // chosen card is left out of the check.
    if (i != 2) {
      EXPECT_EQ(card(lists->baltimoreDetails, i).transform().localScale(), glm::vec3(0.9f)) << i;
    }
  }

  tapCard(lists->baltimoreDetails, 4);
  EXPECT_EQ(pref("Count"), 4) << "a new choice overwrites the old";
  EXPECT_FALSE(animating(lists->baltimoreDetails, 2));
  EXPECT_TRUE(animating(lists->baltimoreDetails, 4));

  // Track 2 is chosen again after 4, so the race below has to follow the latest choice.
  tapCard(lists->baltimoreDetails, 2);
  // The argument is 3 in the races of the other cities too, while the scene reached differs, so
  // the scene follows from the stored city and track.
  raceStart->LoadGamePlay(3);
  EXPECT_TRUE(logged("Single  Player"));
  settle();
  EXPECT_EQ(activeBuildIndex(), 11);
}

TEST(CardListsPerCity, AnotherCityIsRacedOnItsFirstTrackAndKeepsTheCityListOnScreen) {
  struct CityRace {
    int city;
    int raceIndex;
  };
  // The race index is 14 plus the city here: city 1 gives 15, city 2 gives 16 and city 3 gives 17.
  for (const CityRace& race : {CityRace{1, 15}, CityRace{2, 16}, CityRace{3, 17}}) {
    // A new screen per city keeps the preferences, the log and the highlighted card of one case
    // out of the next.
    TrackScreen screen;
    screen.engine.preferences().setString("Singleplayer", "Level");
    // A leftover 5 would be a valid Baltimore track, so the city card has to overwrite it with 0
    // for the race to start on the first track.
    screen.engine.preferences().setInt("Count", 5);  // left from an earlier Baltimore race
    SCOPED_TRACE("city " + std::to_string(race.city));
    screen.tapCard(screen.lists->managerTrackDetails, race.city);
    EXPECT_EQ(screen.engine.preferences().getInt("IndexCity"), race.city);
    EXPECT_EQ(screen.engine.preferences().getInt("Count", -7), 0) << "the city card's own Count";
    EXPECT_TRUE(screen.shown(screen.lists->managerTrackDetails));
    EXPECT_FALSE(screen.shown(screen.lists->baltimoreDetails));
    EXPECT_TRUE(screen.engine.log().capture().contains(" zero >" + std::to_string(race.city)));
    EXPECT_TRUE(screen.playInteractable());
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(uitest::get<engine::Animator>(screen.card(screen.lists->managerTrackDetails, i)).enabled(),
                i == race.city);
    }
    screen.raceStart->LoadGamePlay(3);
    screen.settle();
    EXPECT_EQ(screen.activeBuildIndex(), race.raceIndex);
  }
}

TEST_F(CardLists, ChoosingBaltimoreAfterAnotherCityBlocksPlayUntilATrackIsChosen) {
  // City 3 makes play available at once. The tap on Baltimore has to take that back, or a race
  // could start before one of its tracks is chosen.
  tapCard(lists->managerTrackDetails, 3);
  ASSERT_TRUE(playInteractable());
  lists->OnCancel();
  tapCard(lists->managerTrackDetails, 0);
  EXPECT_FALSE(playInteractable());
  tapCard(lists->baltimoreDetails, 0);
  EXPECT_TRUE(playInteractable());
  EXPECT_EQ(pref("Count"), 0);
}

TEST_F(CardLists, ALockedTrackTakesNoClick) {
  // The list is opened directly because tapping a city other than Baltimore keeps the city list on
  // screen. Track 1 is locked there and track 0 is open.
  lists->onDesert();
  ASSERT_TRUE(shown(lists->desertDetails));
  tapCard(lists->desertDetails, 1);
  EXPECT_EQ(pref("Count"), -7);
  tapCard(lists->desertDetails, 0);
  EXPECT_EQ(pref("Count"), 0);
}

TEST_F(CardLists, AHighlightOutsideTheListHighlightsNothingAndKeepsPlayBlocked) {
  // City 1 enables play first, so the blocked button below is an effect of the call and not its
  // starting state.
  tapCard(lists->managerTrackDetails, 1);
  ASSERT_TRUE(playInteractable());
  // The six Baltimore cards have indexes 0 to 5, so these are the nearest values outside on either
  // side.
  for (int outside : {6, -1}) {
    lists->SetTrackClick(outside);
    EXPECT_FALSE(playInteractable()) << outside;
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(animating(lists->baltimoreDetails, i)) << outside;
  }
}

TEST_F(CardLists, CancelShowsTheCityListAgain) {
  tapCard(lists->managerTrackDetails, 0);
  lists->OnCancel();
  EXPECT_TRUE(shown(lists->managerTrackDetails));
  EXPECT_FALSE(shown(lists->baltimoreDetails));
}

TEST_F(CardLists, ScrollingMovesTheBaltimoreContentOneStepFromItsFirstCard) {
  engine::SceneObject& first = *cardPart(*lists->baltimoreDetails.ScrollView_Obj, {0, 0});
  const float x = first.transform().position().x;
  lists->GetScrollViewRight();
  // X takes the world position from before the move, and the new local x is that value plus 300.
  EXPECT_FLOAT_EQ(lists->baltimoreDetails.X, x);
  EXPECT_EQ(first.transform().localPosition(), glm::vec3(x + 300.0f, 0.0f, 0.0f));
  // The position is read again because the left step starts from where the right step put the
  // content. World x is read but local x is written, so a step left need not undo a step right.
  const float moved = first.transform().position().x;
  lists->GetScrollViewLeft();
  EXPECT_FLOAT_EQ(lists->baltimoreDetails.X, moved);
  EXPECT_EQ(first.transform().localPosition(), glm::vec3(moved - 300.0f, 0.0f, 0.0f));
}

TEST(CardListsWithoutThreeCards, TheListsStillStoreChoicesWithNoPlayButtonToManage) {
  // Without the three-card screen there is no play button to find, so Play stays empty and
  // playInteractable() reports false. The taps must still store both choices.
  TrackScreen screen{tracktest::Layout{.threeCardsFirst = false}};
  EXPECT_FALSE(screen.lists->Play);
  screen.tapCard(screen.lists->managerTrackDetails, 0);
  screen.tapCard(screen.lists->baltimoreDetails, 3);
  EXPECT_EQ(screen.engine.preferences().getInt("IndexCity", -7), 0);
  EXPECT_EQ(screen.engine.preferences().getInt("Count", -7), 3);
  EXPECT_FALSE(screen.playInteractable());
}

TEST(CardListsFifthCity, CityFourIsStoredButHasNoRaceToStart) {
  // The fifth card has index 4, one past the cities that have races. Its choice is stored like the
  // others, but LoadGamePlay finds no scene for it, logs an error and leaves the track selection
  // active.
  TrackScreen screen{tracktest::Layout{.cities = 5}};
  screen.engine.preferences().setString("Singleplayer", "Level");
  screen.tapCard(screen.lists->managerTrackDetails, 4);
  EXPECT_EQ(screen.engine.preferences().getInt("IndexCity", -7), 4);
  EXPECT_TRUE(screen.shown(screen.lists->managerTrackDetails));
  screen.raceStart->LoadGamePlay(3);
  screen.settle();
  EXPECT_EQ(screen.activeBuildIndex(), foundation::scenes::TrackSelection);
  EXPECT_TRUE(screen.engine.log().capture().contains(engine::LogLevel::Error, "no single-player race scene"));
}

}  // namespace
