#pragma once
// The three-card track screen: a chosen card grows to TargetScale while the other two return to
// their first size, and the play button works once a card is chosen. Its play button is also the
// one the track lists manage.
#include <string>

#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class Animator;
class AudioSource;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace menus {

class LoadGamePlay final : public engine::Behaviour {
 public:
  // The live three-card screen, set when it starts.
  inline static engine::Ref<LoadGamePlay> Instance;

  engine::Ref<engine::SceneObject> track1;
  engine::Ref<engine::SceneObject> track2;
  engine::Ref<engine::SceneObject> track3;
  engine::Ref<engine::ui::Button> Play;
  engine::Ref<engine::ui::Text> userName;
  engine::Ref<engine::ui::Text> Score;
  glm::vec3 TargetScale{1.0f};
  std::string GamePlay;
  std::string GamePlay1;  // stored as "Track" when the second card is chosen
  glm::vec3 ActualScale{1.0f};  // track1's size when the screen starts
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::AudioSource> source;

  void start() override;

  void OntrackClick();
  void OntrackClick2();
  void OntrackClick3();
  void OnCancel();
  void OnGamePlay();
  void OnBack();

 private:
  // Grows chosen (nullptr: none) and returns the other cards to ActualScale.
  void choose(const engine::SceneObject* chosen);
  void setZoom(bool enabled);
  void click();
};

}  // namespace menus
