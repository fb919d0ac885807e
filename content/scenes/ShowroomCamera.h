#pragma once
// The main menu's camera: it eases between the menu view and the car-select view (the turntable
// spot), in real time so a paused game still moves it. It starts on the menu view.
#include "platform/engine/Ref.h"
#include "platform/kit/MainMenuCamera.h"

namespace content {

class ShowroomCamera final : public kit::MainMenuCamera {
 public:
  engine::Ref<engine::Transform> MenuView;
  engine::Ref<engine::Transform> CarSelectView;
  float MoveSpeed = 4.0f;  // share of the remaining way per second

  void SetCarSelectView(bool carSelect) override { carSelect_ = carSelect; }
  bool InCarSelectView() const noexcept { return carSelect_; }

  void start() override;
  void lateUpdate() override;

 private:
  bool carSelect_ = false;
};

}  // namespace content
