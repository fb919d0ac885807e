#pragma once
// A garage scene as the player meets it: a strip of car buttons on a canvas, the paging arrows,
// the displayed car models with their extras, the balance and name labels and the loading
// overlay; and the scenes the garage leaves to. Frames are 0.02 s, one physics step each.
#include <string>
#include <vector>

#include "menus/garage/CarSelectionController.h"
#include "platform/engine/Engine.h"

namespace engine::ui {
class Button;
class EventSystem;
class Image;
class Text;
}  // namespace engine::ui

namespace garagetest {

inline constexpr float kFrame = 0.02f;

// The car buttons in strip order with the index each passes; "Cadi" passes one without a key.
struct CarButton {
  const char* name;
  int index;
};
inline constexpr CarButton carButtons[] = {{"Jeep", 0}, {"Suv", 1},       {"Lambo", 2}, {"Ford", 3},
                                           {"Cor", 4},  {"Slingshot", 5}, {"Cadi", 9}};

struct GarageScene {
  GarageScene();
  ~GarageScene();

  void frames(int n);
  // Enough frames for a half-second tween to land.
  void settle() { frames(30); }
  // A tap (press and release) on the widget's centre, routed by the event system.
  void tap(engine::SceneObject& widget);
  void tapCar(const std::string& name);

  engine::SceneObject& model(const std::string& name) const;
  engine::SceneObject& button(const std::string& name) const;
  // A model's extra: its child (0 ramps, 1 bumpers, 2 body, 3 gun) and that child's variant.
  engine::SceneObject& extra(const std::string& car, int child) const;
  engine::SceneObject& variant(const std::string& car, int child, int index) const;
  float stripX() const;
  float stripY() const;
  bool forwardArrowOn() const;
  bool backArrowOn() const;

  engine::Engine engine{engine::EngineOptions{1u, {}, "test", false}};
  menus::CarSelectionController* garage = nullptr;
  engine::ui::EventSystem* events = nullptr;
  engine::SceneObject* strip = nullptr;
  engine::SceneObject* scrollButton = nullptr;
  engine::SceneObject* forward = nullptr;
  engine::SceneObject* back = nullptr;
  engine::SceneObject* loadingPanel = nullptr;
  engine::ui::Image* loadingBar = nullptr;
  engine::ui::Text* loadingText = nullptr;
  engine::ui::Text* userName = nullptr;
  engine::ui::Text* score = nullptr;
  std::vector<engine::SceneObject*> buttons;
  std::vector<engine::SceneObject*> models;

 private:
  void build();
};

}  // namespace garagetest
