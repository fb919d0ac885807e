#pragma once
// The card lists of the track screen, plain records filled in the scene: the city list and one
// track list per city. The number of pictures is the number of cards.
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Sprite.h"

namespace engine {
class SceneObject;
}

namespace menus {

struct TrackListDetails {
  engine::Ref<engine::SceneObject> Template;  // the card template
  engine::Ref<engine::SceneObject> Parent;  // where the cards are placed
  engine::Ref<engine::SceneObject> go;      // the card created last
  std::vector<engine::Ref<engine::SceneObject>> trackChild;  // the created cards, in order
  std::vector<engine::ui::SpritePtr> sprites;                // one picture per card
  engine::Ref<engine::SceneObject> ScrollView_Obj;           // the scrolling view of the list
  int Count = 0;                                             // a number from the scene
};

// The city list; its glow and name pictures are per city, and the city track lists take their
// glow pictures from here too.
struct ManagerTrackDetails : TrackListDetails {
  float X = 0.0f;
  std::vector<engine::ui::SpritePtr> TrackGlowSprites;
  std::vector<engine::ui::SpritePtr> NameSprites;
  std::vector<engine::ui::SpritePtr> NameTrackGlowSprites;
};

// Baltimore's Count is the scroll step; X remembers where the list was.
struct BaltimoreDetails : TrackListDetails {
  float X = 0.0f;
};

struct DesertDetails : TrackListDetails {};
struct NewYorkDetails : TrackListDetails {};
struct LosAngelesDetails : TrackListDetails {};

}  // namespace menus
