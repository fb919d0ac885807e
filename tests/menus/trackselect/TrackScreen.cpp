/*
 * Builds a complete track selection scene in code and gives tests the means to step, tap and
 * inspect it. The constructor sets the player's name and score, registers the scenes and loads the
 * track selection, whose callback build() creates the three cards, the lists and the race start.
 * One frame then lets the behaviours start, and only after that can layOutCards() place the cards
 * found in each list. The raw pointers handed to tests refer to objects of that scene, so they
 * hold only while it is loaded.
 */
#include "menus/trackselect/TrackScreen.h"

#include <stdexcept>

#include "LoginFramwork/SignInController.h"
#include "engine-ui/UiScene.h"
#include "foundation/SceneCatalogue.h"
#include "menus/trackselect/TrackTemplate.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "race/ZoomInOutButton.h"

namespace tracktest {

namespace {

namespace s = foundation::scenes;

// Entries run from 0 to count - 1: "city" with 4 gives city0, city1, city2 and city3, and a count
// of 0 gives an empty list.
std::vector<engine::ui::SpritePtr> pictures(const std::string& list, int count) {
  std::vector<engine::ui::SpritePtr> out;
  for (int i = 0; i < count; ++i) out.push_back(TrackScreen::picture(list, i));
  return out;
}

engine::SceneObject& box(engine::SceneObject& parent, const std::string& name, glm::vec2 corner, glm::vec2 size) {
  return uitest::makeBox(parent.engine(), parent, name, corner, size);
}

// The card template: child 0 the glow, child 1 the picture with its button, child 2 the label
// holder with the track text (2/0) and the city name (2/1); on the card an animator, a button and
// the card behaviour.
engine::SceneObject& makeCardTemplate(engine::Engine& engine) {
  engine::SceneObject& card = engine.createTemplate("Card");
  auto& rect = card.addComponent<engine::ui::RectTransform>();
  // Anchors and pivot sit at the zero corner, so the position that layOutCards() sets is the
  // card's own corner measured from the corner of its parent.
  rect.setAnchors({0, 0}, {0, 0});
  rect.setPivot({0, 0});
  rect.setSizeDelta({100, 100});
  card.addComponent<engine::ui::Image>();
  card.addComponent<engine::ui::Button>();
  card.addComponent<engine::Animator>();
  card.addComponent<menus::TrackTemplate>();
  // Children are numbered in the order they are created, so a box added or moved among these three
  // would break the 0, 1, 2 layout described above.
  box(card, "Glow", {0, 0}, {100, 100}).addComponent<engine::ui::Image>();
  engine::SceneObject& picture = box(card, "Picture", {10, 30}, {80, 70});
  picture.addComponent<engine::ui::Image>();
  picture.addComponent<engine::ui::Button>();
  engine::SceneObject& label = box(card, "Label", {0, 0}, {100, 30});
  label.addComponent<engine::ui::Image>();
  box(label, "TrackText", {0, 0}, {100, 30}).addComponent<engine::ui::Text>();
  box(label, "CityName", {0, 0}, {100, 30}).addComponent<engine::ui::Image>();
  return card;
}

// A scrolling view (child 0 the viewport, its child 0 the content that holds the cards).
void makeList(engine::SceneObject& canvas, menus::TrackListDetails& list, const std::string& name,
              engine::SceneObject& cardTemplate, int cards) {
  engine::SceneObject& view = box(canvas, name, {0, 0}, {1280, 720});
  auto& scroll = view.addComponent<engine::ui::ScrollRect>();
  engine::SceneObject& viewport = box(view, "Viewport", {0, 0}, {1280, 720});
  engine::SceneObject& content = box(viewport, "Content", {40, 0}, {1200, 720});
  scroll.setViewport(viewport.getComponent<engine::ui::RectTransform>());
  scroll.setContent(content.getComponent<engine::ui::RectTransform>());
  scroll.setHorizontal(true);
  list.ScrollView_Obj = view;
  list.Parent = content;
  // All five lists share one template object, so a change to it affects the cards of each of them.
  list.Template = cardTemplate;
  // The number of cards is passed on only as the number of pictures, and the list's name doubles
  // as the picture prefix: "Baltimore" with 6 gives Baltimore0 to Baltimore5.
  list.sprites = pictures(name, cards);
}

}  // namespace

// Static, so a test can name the picture it expects without going through a list: "city" and 3
// give "city3".
engine::ui::SpritePtr TrackScreen::picture(const std::string& list, int i) {
  return engine::ui::Sprite::named(list + std::to_string(i));
}

// The layout is stored before the body runs because build() reads it during the load below. The
// scene callback captures this, so the object must stay where it was constructed.
TrackScreen::TrackScreen(Layout chosen) : layout(chosen) {
  Orvane::Script::LoginFramwork::Login::SignInController::playerName = "ada";
  engine.preferences().setInt("Score", 340);
  engine.scenes().setLoadingFrames(2);
  engine.scenes().registerScene(s::TrackSelection, s::track, [this](engine::Scene&) { build(); });
  engine.scenes().registerScene(s::TrackScreenPlay, "Lobby", [](engine::Scene&) {});
  engine.scenes().registerScene(s::Garage, s::vehicleSelection, [](engine::Scene&) {});
  engine.scenes().registerScene(8, s::Setting, [](engine::Scene&) {});
  // The races only need to exist as load targets, so their scenes are empty and named after their
  // index, such as "Race7" for 7.
  for (int race : {7, 10, 11, 12, 13, 14, 15, 16, 17}) {
    engine.scenes().registerScene(race, "Race" + std::to_string(race), [](engine::Scene&) {});
  }
  engine.scenes().loadScene(s::TrackSelection);
  // The frame has to come before the layout: cards that are not yet in trackChild would be skipped
  // and keep their original position.
  frames(1);
  layOutCards();
}

// Clears the static player name, which would otherwise still be "ada" for whatever test runs next
// in the process.
TrackScreen::~TrackScreen() { Orvane::Script::LoginFramwork::Login::SignInController::playerName.clear(); }

void TrackScreen::build() {
  events = &engine.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
  engine::SceneObject& canvas = uitest::makeCanvas(engine, "Canvas").sceneObject();
  cardTemplate = &makeCardTemplate(engine);
  // Creation order decides which behaviour starts first. With threeCardsFirst false the lists are
  // created before the cards, so a test can cover a start without a ready play button.
  if (layout.threeCardsFirst) buildThreeCards(canvas);
  buildLists(canvas);
  if (!layout.threeCardsFirst) buildThreeCards(canvas);

  engine::SceneObject& starter = engine.createObject("RaceStart");
  raceStart = &starter.addComponent<menus::TrackMenuManager>();
  starter.addComponent<engine::AudioSource>().setClip(std::make_shared<engine::AudioClip>("click", 0.2f));
  engine::SceneObject& overlay = box(canvas, "loadingPanel", {0, 0}, {1280, 720});
  raceStart->loadingPanel = overlay;
  raceStart->loadingBar = box(overlay, "loadingBar", {340, 300}, {600, 40}).addComponent<engine::ui::Image>();
  raceStart->loadingText = box(overlay, "loadingText", {340, 360}, {600, 40}).addComponent<engine::ui::Text>();
  // Switched off only after its bar and text are in place; the race start is expected to turn it
  // on.
  overlay.setActive(false);
  raceLoader = &engine.createObject("RaceLoader").addComponent<multiplayer::SceneManager_>();
}

void TrackScreen::buildThreeCards(engine::SceneObject& canvas) {
  engine::SceneObject& screen = engine.createObject("ThreeCards");
  threeCards = &screen.addComponent<menus::LoadGamePlay>();
  screen.addComponent<engine::AudioSource>().setClip(std::make_shared<engine::AudioClip>("click", 0.2f));
  threeCards->track1 = box(canvas, "track1", {100, 600}, {100, 100});
  threeCards->track2 = box(canvas, "track2", {300, 600}, {100, 100});
  threeCards->track3 = box(canvas, "track3", {500, 600}, {100, 100});
  // Width and height grow by 30 percent while depth stays at 1, against boxes that start at their
  // normal scale.
  threeCards->TargetScale = {1.3f, 1.3f, 1.0f};
  threeCards->GamePlay1 = "GamePlay3";
  threeCards->userName = box(canvas, "userName", {0, 680}, {300, 40}).addComponent<engine::ui::Text>();
  threeCards->Score = box(canvas, "Score", {980, 680}, {300, 40}).addComponent<engine::ui::Text>();
  engine::SceneObject& button = uitest::makePanel(engine, canvas, "Play", {1100, 20}, {150, 60});
  play = &button.addComponent<engine::ui::Button>();
  // Play starts locked and its zoom effect off, so a test that finds them on knows that choosing a
  // card did it.
  play->setInteractable(false);
  button.addComponent<race::ZoomInOutButton>().setEnabled(false);
  threeCards->Play = *play;
}

void TrackScreen::buildLists(engine::SceneObject& canvas) {
  engine::SceneObject& holder = engine.createObject("TrackLists");
  lists = &holder.addComponent<menus::CloneTrack>();
  holder.addComponent<engine::AudioSource>();
  menus::ManagerTrackDetails& cities = lists->managerTrackDetails;
  makeList(canvas, cities, "city", *cardTemplate, layout.cities);
  // These three picture lists have the same length as the city list, so one index fits the city's
  // picture, glow, name and name glow alike.
  cities.TrackGlowSprites = pictures("glow", layout.cities);
  cities.NameSprites = pictures("name", layout.cities);
  cities.NameTrackGlowSprites = pictures("nameGlow", layout.cities);
  makeList(canvas, lists->baltimoreDetails, "Baltimore", *cardTemplate, layout.baltimoreTracks);
  lists->baltimoreDetails.Count = 300;
  makeList(canvas, lists->desertDetails, "Desert", *cardTemplate, layout.cityTracks);
  makeList(canvas, lists->newYorkDetails, "NewYork", *cardTemplate, layout.cityTracks);
  makeList(canvas, lists->losAngelesDetails, "LosAngeles", *cardTemplate, layout.cityTracks);
}

void TrackScreen::layOutCards() {
  // The casts give the braced list a single element type, since the city details are a different
  // type from the other four.
  for (const menus::TrackListDetails* list : {static_cast<const menus::TrackListDetails*>(&lists->managerTrackDetails),
                                              static_cast<const menus::TrackListDetails*>(&lists->baltimoreDetails),
                                              static_cast<const menus::TrackListDetails*>(&lists->desertDetails),
                                              static_cast<const menus::TrackListDetails*>(&lists->newYorkDetails),
                                              static_cast<const menus::TrackListDetails*>(&lists->losAngelesDetails)}) {
    for (std::size_t i = 0; i < list->trackChild.size(); ++i) {
      // Cards are 100 wide and placed 120 apart, which leaves a gap of 20: indices 0, 1 and 2 land
      // at x 10, 130 and 250. Without the spread they could overlap, and a tap might reach the
      // wrong card.
      uitest::get<engine::ui::RectTransform>(*list->trackChild[i]).setAnchoredPosition({10.0f + 120.0f * static_cast<float>(i), 300.0f});
    }
  }
}

void TrackScreen::frames(int n) {
  for (int i = 0; i < n; ++i) engine.step(kFrame);
}

void TrackScreen::tap(engine::SceneObject& widget) {
  // Only the point is passed on, not the widget, so an object lying on top at that spot can take
  // the tap instead.
  const glm::vec2 at = uitest::get<engine::ui::RectTransform>(widget).worldRect().center();
  events->route(engine::ui::PointerAction::Down, at);
  events->route(engine::ui::PointerAction::Up, at);
}

engine::SceneObject& TrackScreen::card(const menus::TrackListDetails& list, int index) const {
  // The negative test comes before the cast to an unsigned type, and the last test catches an
  // entry whose card no longer exists. A wrong index thus ends in a clear exception and not in an
  // invalid access.
  if (index < 0 || static_cast<std::size_t>(index) >= list.trackChild.size() || !list.trackChild[static_cast<std::size_t>(index)]) {
    throw std::logic_error("the list has no card " + std::to_string(index));
  }
  return *list.trackChild[static_cast<std::size_t>(index)];
}

void TrackScreen::tapCard(const menus::TrackListDetails& list, int index) { tap(card(list, index)); }

bool TrackScreen::playInteractable() const { return play->interactable(); }

int TrackScreen::activeBuildIndex() { return engine.scenes().activeScene().buildIndex(); }

// Reads the view's own active flag, so an inactive parent would not change the answer.
bool TrackScreen::shown(const menus::TrackListDetails& list) const { return list.ScrollView_Obj->activeSelf(); }

}  // namespace tracktest
