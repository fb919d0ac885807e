#pragma once
// A modal box with a message and one or two buttons, cloned on demand from the template the
// kit's resources settings name. Without an apply action it has the single button "OK". Either
// button runs its action (if any) and removes the box.
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace menus {

class MessageBox final : public engine::Behaviour {
 public:
  static constexpr const char* defaultApplyText = "Apply";
  static constexpr const char* defaultCancelText = "OK";

  engine::Ref<engine::ui::Text> MessageText;
  engine::Ref<engine::ui::Button> ApplyButton;
  engine::Ref<engine::ui::Button> CancelButton;
  engine::Ref<engine::ui::Text> ApplyButtonText;
  engine::Ref<engine::ui::Text> CancelButtonText;
  std::function<void()> ApplyAction;
  std::function<void()> CancelAction;

  // The box shown, or nullptr (with an error line) when the template is missing.
  static MessageBox* Show(const std::string& message);
  static MessageBox* Show(const std::string& message, std::function<void()> applyAction,
                          std::function<void()> cancelAction, const std::string& applyButtonText,
                          const std::string& cancelButtonText);
  // The last box shown, while it still exists.
  static MessageBox* ActiveMessageBox() noexcept { return activeMessageBox_.get(); }
  static bool HasActiveMessageBox() noexcept { return static_cast<bool>(activeMessageBox_); }

  void OnApply();
  void OnCancel();

  void awake() override;

 private:
  void Init(const std::string& message, std::function<void()> applyAction, std::function<void()> cancelAction,
            const std::string& applyButtonText, const std::string& cancelButtonText);
  void Finish(const std::function<void()>& action);

  inline static engine::Ref<MessageBox> activeMessageBox_;
};

}  // namespace menus
