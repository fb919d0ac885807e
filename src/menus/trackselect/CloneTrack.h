#pragma once
// The track screen's card lists: builds the city cards and each city's track cards from their
// templates and pictures when it starts, shows one list at a time, highlights the chosen card and
// lets the play button work once a card is chosen. Stores "IndexCity" (the city card's position).
#include "menus/trackselect/TrackDetails.h"
#include "platform/engine/Behaviour.h"

namespace engine {
class AudioSource;
namespace ui {
class Button;
}
}  // namespace engine

namespace menus {

class CloneTrack final : public engine::Behaviour {
 public:
  // A card that is not the chosen one rests at this size.
  static constexpr float restingScale = 0.9f;

  // The one live track screen, set when it starts.
  inline static engine::Ref<CloneTrack> Instance;

  ManagerTrackDetails managerTrackDetails;
  BaltimoreDetails baltimoreDetails;
  DesertDetails desertDetails;
  NewYorkDetails newYorkDetails;
  LosAngelesDetails losAngelesDetails;
  // Taken from the three-card screen when this starts; absent when that screen has not started.
  engine::Ref<engine::ui::Button> Play;
  engine::Ref<engine::AudioSource> source;

  void start() override;

  // A city card's choice: stores "IndexCity" and shows Baltimore's tracks (0) or the cities (1-4).
  void SetTrack(int Index);
  // Highlights Baltimore card Index / city card Index; the play button works only when it exists.
  void SetTrackClick(int Index);
  void SetTrackMain(int Index);
  void OnCancel();
  void GetScrollViewRight();
  void GetScrollViewLeft();
  void OnManagerTrack() { showOnly(&managerTrackDetails); }
  void OnBaltimore() { showOnly(&baltimoreDetails); }
  void onDesert() { showOnly(&desertDetails); }
  void OnNewYork() { showOnly(&newYorkDetails); }
  void OnLosAngeles() { showOnly(&losAngelesDetails); }

 private:
  void buildCityList();
  void buildTrackList(TrackListDetails& list);
  // Desert, New York and Los Angeles: the city's glow pictures on every card.
  void buildCityTrackList(TrackListDetails& list, int city);
  engine::SceneObject* addCard(TrackListDetails& list, int index);
  // Shows list (nullptr: none) and hides the other four.
  void showOnly(const TrackListDetails* list);
  void highlight(TrackListDetails& list, int Index);
  void setPlayInteractable(bool interactable);
  void scrollBaltimore(float step);
};

}  // namespace menus
