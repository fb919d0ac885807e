// The track selection scene: the city cards and each city's track cards built from one card
// template, the play button that starts the race, and the way back to the garage.
#include <array>
#include <string>
#include <vector>

#include "content/scenes/FormWidgets.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/RowStack.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/SceneCatalogue.h"
#include "platform/engine/ui/BindClick.h"
#include "menus/trackselect/CloneTrack.h"
#include "menus/trackselect/LoadGamePlay.h"
#include "menus/trackselect/TrackMenuManager.h"
#include "menus/trackselect/TrackTemplate.h"
#include "multiplayer/lobby/SceneManager_.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "race/ZoomInOutButton.h"

namespace content {

namespace {

using engine::ui::bindClick;

const glm::vec2 cardSize{200.0f, 240.0f};
constexpr float cardSpacing = 220.0f;
constexpr int baltimoreTracks = 8;
constexpr int otherCityTracks = 3;
// These strings are parts of sprite names, and their order is the order of the cities in each list
// that perCity() makes.
constexpr std::array<const char*, 4> cityPictures{"baltimore", "los-angeles", "desert", "new-york"};

// Numbers the sprites from 0: named("track-select/desert-", 3) asks for desert-0, desert-1 and
// desert-2. A count of 0 gives an empty list.
std::vector<engine::ui::SpritePtr> named(const std::string& prefix, int count) {
  std::vector<engine::ui::SpritePtr> out;
  for (int i = 0; i < count; ++i) out.push_back(engine::ui::Sprite::named(prefix + std::to_string(i)));
  return out;
}

// Each list follows cityPictures, so one index means the same city in the card, glow, name and
// name-glow lists; index 1 of kind "glow" is "track-select/glow-los-angeles".
std::vector<engine::ui::SpritePtr> perCity(const std::string& kind) {
  std::vector<engine::ui::SpritePtr> out;
  for (const char* city : cityPictures) out.push_back(engine::ui::Sprite::named("track-select/" + kind + "-" + city));
  return out;
}

// The card template under a hidden holder, so only its copies are seen: child 0 the glow, child 1
// the picture with its button, child 2 the glowing name holding the track text (2/0) and the city
// name (2/1); on the card its highlight animator, its button and the card behaviour.
engine::SceneObject& addCardTemplate(engine::SceneObject& canvas) {
  engine::SceneObject& holder = addPanel(canvas, "Templates", {0.0f, 0.0f}, {0.0f, 0.0f});
  holder.setActive(false);
  engine::SceneObject& card = addPanel(holder, "Card", {0.0f, 0.0f}, cardSize);
  // The glow is the card's face; the card's own image only takes the taps.
  card.addComponent<engine::ui::Image>().setColor(engine::colors::clear);
  card.addComponent<engine::ui::Button>();
  card.addComponent<engine::Animator>().setEnabled(false);
  card.addComponent<menus::TrackTemplate>();
  // Baltimore's frame and name plate are the cards' own: its track list sets only the pictures,
  // the other cities' lists dress their cards in their own.
  addImage(card, "Glow", {0.0f, 0.0f}, cardSize).setSprite(engine::ui::Sprite::named("track-select/glow-baltimore"));
  addImage(card, "Picture", {0.0f, 20.0f}, {180.0f, 180.0f}).sceneObject().addComponent<engine::ui::Button>();
  engine::ui::Image& plate = addImage(card, "Label", {0.0f, -100.0f}, {180.0f, 36.0f});
  plate.setSprite(engine::ui::Sprite::named("track-select/name-glow-baltimore"));
  engine::SceneObject& label = plate.sceneObject();
  addText(label, "TrackText", "", {0.0f, 0.0f}, {180.0f, 36.0f}, 26);
  // Shown by the city list only; a track card reads its track text instead.
  addImage(label, "CityName", {0.0f, 0.0f}, {180.0f, 36.0f}).sceneObject().setActive(false);
  return card;
}

// A list's scrolling view: child 0 the viewport, its child 0 the content where the cards stand in
// a row.
void addList(engine::SceneObject& canvas, menus::TrackListDetails& list, const std::string& name,
             engine::SceneObject& cardTemplate, std::vector<engine::ui::SpritePtr> pictures) {
  engine::SceneObject& view = addPanel(canvas, name, {0.0f, 0.0f}, {1100.0f, 280.0f});
  auto& scroll = view.addComponent<engine::ui::ScrollRect>();
  engine::SceneObject& viewport = addPanel(view, "Viewport", {0.0f, 0.0f}, {1100.0f, 280.0f});
  engine::SceneObject& content = addPanel(viewport, "Content", {0.0f, 0.0f}, {1100.0f, 280.0f});
  auto& row = content.addComponent<RowStack>();
  // With a row height of 0 each card gets the same y, top - 0 * i, so the cards do not step
  // downwards.
  row.rowHeight = 0.0f;
  row.columnWidth = cardSpacing;
  row.left = -cardSpacing * 1.5f;
  // The scroll view needs both rectangles: the content is what moves, the viewport is the area it
  // moves in.
  scroll.setViewport(viewport.getComponent<engine::ui::RectTransform>());
  scroll.setContent(content.getComponent<engine::ui::RectTransform>());
  scroll.setHorizontal(true);
  scroll.setVertical(false);
  list.ScrollView_Obj = view;
  list.Parent = content;
  // The lists refer to one shared template, so a change made to it rather than to a copy would
  // affect every city and track card.
  list.Template = cardTemplate;
  list.sprites = std::move(pictures);
}

}  // namespace

void buildTrackSelectionScene(engine::Scene& scene) {
  styleTitle(addText(addBackdrop(scene), "Title", "Choose your race", {0.0f, 0.0f}, {600.0f, 70.0f}));
  engine::SceneObject& canvas = addCanvas(scene);

  // The three-card screen comes first: the card lists take its play button when they start.
  engine::SceneObject& screen = addPanel(canvas, "TrackScreen", {0.0f, 0.0f}, {0.0f, 0.0f});
  screen.addComponent<engine::AudioSource>();
  auto& threeCards = screen.addComponent<menus::LoadGamePlay>();
  threeCards.userName = addText(canvas, "userName", "", {-440.0f, 320.0f}, {360.0f, 50.0f});
  threeCards.Score = addText(canvas, "Score", "", {440.0f, 320.0f}, {360.0f, 50.0f});
  engine::ui::Button& play = addButton(canvas, "Play", "Play", {480.0f, -300.0f}, {220.0f, 70.0f});
  makePrimary(play);
  play.setInteractable(false);
  play.sceneObject().addComponent<race::ZoomInOutButton>().setEnabled(false);
  threeCards.Play = play;

  engine::SceneObject& lists = scene.createObject("TrackLists");
  lists.addComponent<engine::AudioSource>();
  auto& cards = lists.addComponent<menus::CloneTrack>();
  engine::SceneObject& cardTemplate = addCardTemplate(canvas);
  menus::ManagerTrackDetails& cities = cards.managerTrackDetails;
  addList(canvas, cities, "Cities", cardTemplate, perCity("city"));
  cities.TrackGlowSprites = perCity("glow");
  cities.NameSprites = perCity("name");
  cities.NameTrackGlowSprites = perCity("name-glow");
  addList(canvas, cards.baltimoreDetails, "Baltimore", cardTemplate, named("track-select/baltimore-", baltimoreTracks));
  cards.baltimoreDetails.Count = static_cast<int>(cardSpacing);
  addList(canvas, cards.desertDetails, "Desert", cardTemplate, named("track-select/desert-", otherCityTracks));
  addList(canvas, cards.newYorkDetails, "NewYork", cardTemplate, named("track-select/new-york-", otherCityTracks));
  addList(canvas, cards.losAngelesDetails, "LosAngeles", cardTemplate,
          named("track-select/los-angeles-", otherCityTracks));

  engine::SceneObject& starter = scene.createObject("RaceStart");
  starter.addComponent<engine::AudioSource>();
  auto& raceStart = starter.addComponent<menus::TrackMenuManager>();
  static_cast<foundation::LoadingOverlay&>(raceStart) = addLoadingOverlay(canvas);
  auto& raceLoader = scene.createObject("RaceLoader").addComponent<multiplayer::SceneManager_>();
  raceLoader.loadingPanel = raceStart.loadingPanel;
  raceLoader.loadingFill = raceStart.loadingBar;
  raceLoader.loadingText = raceStart.loadingText;

  bindClick(play, raceStart, [](menus::TrackMenuManager& start) { start.LoadGamePlay(foundation::scenes::TrackScreenPlay); });
  bindClick(addButton(canvas, "Cancel", "Cities", {-480.0f, -300.0f}, {220.0f, 70.0f}), cards,
            [](menus::CloneTrack& c) { c.OnCancel(); });
  bindClick(addButton(canvas, "Left", "<", {-590.0f, 0.0f}, {70.0f, 70.0f}), cards,
            [](menus::CloneTrack& c) { c.GetScrollViewLeft(); });
  bindClick(addButton(canvas, "Right", ">", {590.0f, 0.0f}, {70.0f, 70.0f}), cards,
            [](menus::CloneTrack& c) { c.GetScrollViewRight(); });
  bindClick(addButton(canvas, "Back", "Back", {-240.0f, -300.0f}, {220.0f, 70.0f}), threeCards,
            [](menus::LoadGamePlay& s) { s.OnBack(); });
  bindClick(addButton(canvas, "Settings", "Settings", {240.0f, -300.0f}, {220.0f, 70.0f}), raceStart,
            [](menus::TrackMenuManager& start) { start.OnSettingClick(); });
}

}  // namespace content
