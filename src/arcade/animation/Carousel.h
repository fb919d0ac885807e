#pragma once
// The base of the menus' carousels: a row (a UI rectangle, moved through its transform's local
// position) and its two arrow buttons. From its start the carousel listens to the buttons' clicks
// (right: OnRight(), left: OnLeft()); which arrow a player can press is the button's interactable
// flag.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace arcade {

class Carousel : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::RectTransform> charactorSlider;
  engine::Ref<engine::ui::Button> left;
  engine::Ref<engine::ui::Button> right;

  void start() override;
  virtual void OnRight() = 0;
  virtual void OnLeft() = 0;

 protected:
  Carousel() = default;
  // The row's transform, nullptr when the row is gone.
  engine::Transform* row() const;
  // A missing button is skipped.
  static void setPressable(const engine::Ref<engine::ui::Button>& button, bool pressable);
  static void allowOnly(const engine::Ref<engine::ui::Button>& pressable, const engine::Ref<engine::ui::Button>& blocked);
};

}  // namespace arcade
