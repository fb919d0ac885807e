#pragma once
// Switches the pop-up panels of a garage scene (one shown at a time) and counts a shared number up
// and down on the panels' plus and minus buttons.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace menus {

class PopupManager final : public engine::Behaviour {
 public:
  // Shared by every item of every panel.
  static inline int i = 0;

  std::vector<engine::Ref<engine::SceneObject>> popupList;
  std::vector<engine::Ref<engine::ui::Text>> OutputText;
  std::vector<int> OutputInt;

  void OnOpen(engine::SceneObject& ItemName);
  void OnClose(engine::SceneObject& ItemName);
  void OnPlus(engine::ui::Text& itemText);
  // Never takes the counter below 0.
  void OnMinus(engine::ui::Text& itemText);
  void OnBack();

  void start() override;

 private:
  void ShowCounter(engine::ui::Text& itemText) const;
};

}  // namespace menus
