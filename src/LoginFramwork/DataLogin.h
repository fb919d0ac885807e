#pragma once
// The form log-in: posts the user name and password as the form fields "username" and "password"
// to the log-in endpoint and logs the outcome: an answer whose text begins with "0" is a success,
// anything else (another text, an empty answer, a failed request) a failure. The endpoint must be
// an HTTPS address; to any other the password is never sent.
#include <string>

#include "platform/engine/Behaviour.h"

namespace engine::ui {
class InputField;
}

namespace Orvane::Script::LoginFramwork {

class DataLogin final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::InputField> inputUsername1;
  engine::Ref<engine::ui::InputField> inputPassword1;
  // The endpoint; empty takes the configured one when the behaviour wakes.
  std::string UserURL1;

  void awake() override;
  // The form's button.
  void Button_Click1();

 private:
  engine::Routine PostLogin(std::string username, std::string password);
};

}  // namespace Orvane::Script::LoginFramwork
