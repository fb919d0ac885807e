/*
 * Opens and closes pop-up panels, and keeps one static counter that the plus and minus handlers
 * change and write to the text they are given. On start it resets the counter and reads whole
 * numbers from the output texts into OutputInt. Going back loads the track scene.
 */
#include "menus/PopupManager.h"

#include <charconv>
#include <optional>
#include <string>

#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Text.h"

namespace menus {
namespace {

// The whole text as an integer; nothing for anything else.
std::optional<int> parseInteger(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Requiring the parse to reach the end rejects trailing characters: "12" gives 12, but "12a"
  // stops at the "a" and gives nothing. Empty text, a leading space or plus sign, and numbers too
  // large for int are refused too.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

void PopupManager::start() {
  // The counter is static and outlives the scene, so it has to be reset here.
  i = 0;
  for (std::size_t k = 0; k < OutputInt.size(); ++k) {
    const engine::ui::Text* text = k < OutputText.size() ? OutputText[k].get() : nullptr;
    if (text == nullptr) continue;
    if (const std::optional<int> value = parseInteger(text->text())) {
      OutputInt[k] = *value;
    } else {
      engine().log().warning("PopupManager: OutputText " + std::to_string(k) + " holds \"" + text->text() +
                             "\", not a whole number; OutputInt " + std::to_string(k) + " keeps " +
                             std::to_string(OutputInt[k]));
    }
  }
}

void PopupManager::OnOpen(engine::SceneObject& ItemName) {
  popupList.emplace_back(ItemName);
  ItemName.setActive(true);
  for (const engine::Ref<engine::SceneObject>& popup : popupList) {
    // The identity test keeps the opened panel active even when the list holds it several times,
    // as each opening adds an entry.
    if (engine::SceneObject* other = popup.get(); other != nullptr && other != &ItemName) other->setActive(false);
  }
}

void PopupManager::OnClose(engine::SceneObject& ItemName) { ItemName.setActive(false); }

void PopupManager::OnPlus(engine::ui::Text& itemText) {
  ++i;
  ShowCounter(itemText);
}

void PopupManager::OnMinus(engine::ui::Text& itemText) {
  if (i <= 0) return;
  --i;
  ShowCounter(itemText);
}

void PopupManager::ShowCounter(engine::ui::Text& itemText) const {
  const std::string shown = std::to_string(i);
  itemText.setText(shown);
  // The number is repeated on a second text, the first child of the first child, if the hierarchy
  // has one there.
  engine::Transform* first = itemText.transform().child(0);
  engine::Transform* inner = first != nullptr ? first->child(0) : nullptr;
  engine::ui::Text* innerText = inner != nullptr ? inner->sceneObject().getComponent<engine::ui::Text>() : nullptr;
  if (innerText != nullptr) innerText->setText(shown);
}

void PopupManager::OnBack() { engine().scenes().loadScene(foundation::scenes::track); }

}  // namespace menus
