/*
 * Builds the card lists once at start, then reacts to clicks that reach it from the cards through
 * Instance. Each list record holds its own template, pictures and created cards, and a card's
 * position in trackChild is the index that the click passes back. Showing a list and highlighting
 * a card are separate steps: showOnly switches the scroll views, while highlight resets a list's
 * cards and decides whether Play can be pressed.
 */
#include "menus/trackselect/CloneTrack.h"

#include <array>

#include "foundation/ArrayExtensions.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "menus/trackselect/LoadGamePlay.h"
#include "menus/trackselect/TrackCards.h"
#include "menus/trackselect/TrackTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace menus {

using foundation::ArrayExtensions::GetSafe;
using namespace trackselect;

namespace {

constexpr int nameImagePart = 1;  // under the label holder: the city name image (city cards)
constexpr int trackTextPart = 0;  // under the label holder: the track text (track lists)

int cardCount(const TrackListDetails& list) { return static_cast<int>(list.sprites.size()); }

}  // namespace

void CloneTrack::start() {
  Instance = *this;
  // Play is read once, here, so LoadGamePlay has to start before this screen for its button to be
  // picked up.
  if (LoadGamePlay::Instance) Play = LoadGamePlay::Instance->Play;
  source = sceneObject().getComponent<engine::AudioSource>();

  buildCityList();
  showOnly(&managerTrackDetails);
  buildTrackList(baltimoreDetails);
  buildCityTrackList(desertDetails, static_cast<int>(foundation::City::Desert));
  buildCityTrackList(newYorkDetails, static_cast<int>(foundation::City::NewYork));
  buildCityTrackList(losAngelesDetails, static_cast<int>(foundation::City::LosAngeles));
  // Desert and New York open only their first track; Los Angeles locks only its second.
  for (TrackListDetails* list : std::array<TrackListDetails*, 2>{&desertDetails, &newYorkDetails}) {
    for (std::size_t i = 1; i < list->trackChild.size(); ++i) {
      if (list->trackChild[i]) lockPicture(*list->trackChild[i]);
    }
  }
  if (losAngelesDetails.trackChild.size() > 1 && losAngelesDetails.trackChild[1]) {
    lockPicture(*losAngelesDetails.trackChild[1]);
  }
}

// Copies the template under the list's parent, or under no parent when none is set, and appends
// the copy to trackChild. Index is set after the copy is made; the card reads it when it is
// clicked, so it need not be known earlier. A null result means the list has no template, and the
// builders stop at once because the remaining cards would fail in the same way.
engine::SceneObject* CloneTrack::addCard(TrackListDetails& list, int index) {
  if (!list.Template) {
    engine().log().warning("A track list has no card template; its cards are not built");
    return nullptr;
  }
  engine::SceneObject& card = engine().instantiate(*list.Template, list.Parent ? &list.Parent->transform() : nullptr);
  list.trackChild.emplace_back(card);
  list.go = card;
  card.setName(std::to_string(index));
  if (auto* onCard = card.getComponent<TrackTemplate>()) onCard->Index = index;
  return &card;
}

// The number of city cards follows sprites alone. The glow, label and name pictures are parallel
// lists read at the same position, and nothing here ties their lengths to sprites, hence GetSafe.
void CloneTrack::buildCityList() {
  ManagerTrackDetails& cities = managerTrackDetails;
  cities.trackChild.clear();
  for (int i = 0; i < cardCount(cities); ++i) {
    engine::SceneObject* card = addCard(cities, i);
    if (card == nullptr) return;
    setPartSprite(*card, {glowPart}, GetSafe(cities.TrackGlowSprites, i));
    setPartSprite(*card, {picturePart}, GetSafe(cities.sprites, i));
    setPartSprite(*card, {labelPart}, GetSafe(cities.NameTrackGlowSprites, i));
    setPartSprite(*card, {labelPart, nameImagePart}, GetSafe(cities.NameSprites, i));
    // The template carries both a name image and a track text under the label holder; a city card
    // shows the image and hides the text.
    setPartActive(*card, {labelPart, nameImagePart}, true);
    setPartActive(*card, {labelPart, trackTextPart}, false);
    if (auto* onCard = card->getComponent<TrackTemplate>()) onCard->CityTrackBool = true;
  }
}

void CloneTrack::buildTrackList(TrackListDetails& list) {
  list.trackChild.clear();
  for (int i = 0; i < cardCount(list); ++i) {
    engine::SceneObject* card = addCard(list, i);
    if (card == nullptr) return;
    setPartSprite(*card, {picturePart}, GetSafe(list.sprites, i));
    // Captions count from one while positions count from zero, so the card at position 0 reads
    // "Track 1".
    setPartText(*card, {labelPart, trackTextPart}, "Track " + std::to_string(i + 1));
  }
}

// Builds the plain track list first, then puts the same two city pictures on each card. The city
// number indexes the city list's picture vectors, so the City values must match the order of the
// city cards.
void CloneTrack::buildCityTrackList(TrackListDetails& list, int city) {
  buildTrackList(list);
  for (const auto& card : list.trackChild) {
    if (!card) continue;
    setPartSprite(*card, {glowPart}, GetSafe(managerTrackDetails.TrackGlowSprites, city));
    setPartSprite(*card, {labelPart}, GetSafe(managerTrackDetails.NameTrackGlowSprites, city));
  }
}

// Compares addresses, so list must point to one of this object's own five records. A null pointer
// matches none of them and hides them all; a list without a scroll view is passed over.
void CloneTrack::showOnly(const TrackListDetails* list) {
  const std::array<const TrackListDetails*, 5> lists{&managerTrackDetails, &baltimoreDetails, &desertDetails,
                                                     &newYorkDetails, &losAngelesDetails};
  for (const TrackListDetails* each : lists) {
    if (each->ScrollView_Obj) each->ScrollView_Obj->setActive(each == list);
  }
}

// Stores the index before testing it and hides all lists first, so an index outside 0 to 4 is
// still stored and leaves no list showing.
void CloneTrack::SetTrack(int Index) {
  engine().log().info("SetTrack");
  showOnly(nullptr);
  engine().preferences().setInt(foundation::keys::IndexCity, Index);
  if (Index == static_cast<int>(foundation::City::Baltimore)) {
    showOnly(&baltimoreDetails);
  } else if (Index >= 1 && Index <= 4) {
    showOnly(&managerTrackDetails);
  }
}

void CloneTrack::SetTrackClick(int Index) { highlight(baltimoreDetails, Index); }

void CloneTrack::SetTrackMain(int Index) { highlight(managerTrackDetails, Index); }

// Play is locked first and unlocked only once the chosen card is found, so an index without a card
// leaves it locked. The loop resets the whole list, the chosen card included, to the resting size
// with its animator off; afterwards the chosen card alone gets its animator back.
void CloneTrack::highlight(TrackListDetails& list, int Index) {
  setPlayInteractable(false);
  for (const auto& card : list.trackChild) {
    if (!card) continue;
    if (auto* animator = card->getComponent<engine::Animator>()) animator->setEnabled(false);
    card->transform().setLocalScale(glm::vec3(restingScale));
  }
  engine::SceneObject* chosen = GetSafe(list.trackChild, Index).get();
  if (chosen == nullptr) return;
  if (auto* animator = chosen->getComponent<engine::Animator>()) animator->setEnabled(true);
  setPlayInteractable(true);
}

void CloneTrack::setPlayInteractable(bool interactable) {
  if (Play) Play->setInteractable(interactable);
}

void CloneTrack::OnCancel() { showOnly(&managerTrackDetails); }

void CloneTrack::GetScrollViewRight() { scrollBaltimore(static_cast<float>(baltimoreDetails.Count)); }

void CloneTrack::GetScrollViewLeft() { scrollBaltimore(-static_cast<float>(baltimoreDetails.Count)); }

// The right and left buttons share this code and differ only in the sign of step. The path 0, 0
// leads to the first child of the view's first child; if that, the scroll component or its content
// is missing, a warning is logged and nothing moves.
void CloneTrack::scrollBaltimore(float step) {
  engine::SceneObject* view = baltimoreDetails.ScrollView_Obj.get();
  engine::SceneObject* first = view ? cardPart(*view, {0, 0}) : nullptr;
  auto* scroll = view ? view->getComponent<engine::ui::ScrollRect>() : nullptr;
  if (first == nullptr || scroll == nullptr || scroll->content() == nullptr) {
    engine().log().warning("The Baltimore list has no scrolling content; it does not scroll");
    return;
  }
  baltimoreDetails.X = first->transform().position().x;
  scroll->content()->transform().setLocalPosition({baltimoreDetails.X + step, 0.0f, 0.0f});
}

}  // namespace menus
