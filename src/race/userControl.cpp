/*
 * Turns button events into writes to static fields of DrivingControls, keeping no state of its
 * own; opposite buttons share one axis, so the latest event decides its value.
 */
#include "race/userControl.h"

#include "platform/engine/Engine.h"
#include "platform/kit/DrivingControls.h"

namespace race {

using kit::DrivingControls;

void userControl::ForwordDown() { DrivingControls::inputVertical = 1.0f; }
void userControl::ForwordUp() { DrivingControls::inputVertical = 0.0f; }
void userControl::BackwordDown() { DrivingControls::inputVertical = -1.0f; }
void userControl::BackwordUp() { DrivingControls::inputVertical = 0.0f; }
void userControl::LeftButtonDown() { DrivingControls::inputHorizontal = -1.0f; }
void userControl::LeftButtonUP() { DrivingControls::inputHorizontal = 0.0f; }
void userControl::RightButtonDown() { DrivingControls::inputHorizontal = 1.0f; }
void userControl::RightButtonUp() { DrivingControls::inputHorizontal = 0.0f; }

// Steering is taken from the AI until OnAIUp; the nudge of 0.5 is half the size of the value an
// arrow button writes.
void userControl::OnLeftAIDown() {
  engine().log().info("OnLeftAIDown");
  DrivingControls::aiSteer = false;
  DrivingControls::aiHorizontal = -0.5f;
}

void userControl::OnRightAIDown() {
  engine().log().info("OnRightAIDown");
  DrivingControls::aiSteer = false;
  DrivingControls::aiHorizontal = 0.5f;
}

// Serves the release of both nudge buttons. Only aiSteer is written, so aiHorizontal keeps its
// last value.
void userControl::OnAIUp() {
  engine().log().info("ControlIUP");
  DrivingControls::aiSteer = true;
}

}  // namespace race
