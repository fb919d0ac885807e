/*
 * Sends the sign-up panel's three fields to the accounts client and shows the outcome. The click
 * handler does not check the input first: the fields are examined in OnRegisterFailure, after a
 * refusal, where local checks set the error lines and the server's messages may then replace them.
 * Success opens the popup, and its Ok button leads back to the sign-in panel.
 */
#include "LoginFramwork/SignUpController.h"

#include <memory>

#include "LoginFramwork/AppEvents.h"
#include "LoginFramwork/MessagingSystem.h"
#include "LoginFramwork/ReportPieces.h"
#include "LoginFramwork/WhileAlive.h"
#include "foundation/AccountsClientSlot.h"
#include "foundation/PreferenceKeys.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Utf8.h"

namespace Orvane::Script::LoginFramwork::Login {

namespace {

namespace backend = racing::backend;

// The lowest accepted length: with 6, "abcde" gets the error line and "abcdef" does not.
constexpr std::size_t shortestPassword = 6;

std::string textOf(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : std::string(); }

void setText(const engine::Ref<engine::ui::Text>& line, const std::string& text) {
  if (line) line->setText(text);
}

void clear(const engine::Ref<engine::ui::InputField>& field) {
  if (field) field->setText("");
}

}  // namespace

void SignUpController::start() {
  if (createButton) createButton->onClick().addListener(whileAlive(*this, &SignUpController::CreateButtonClickHandler));
}

void SignUpController::CreateButtonClickHandler() {
  backend::BackendClient* client = foundation::accountsClient();
  if (client == nullptr) {
    engine().log().warning("SignUpController: no accounts client for the registration");
    return;
  }
  // The answer arrives later, so both callbacks are bound with whileAlive and do nothing if the
  // panel has gone by then.
  client->registerUser(textOf(mailField), textOf(passField), textOf(nicknameField),
                       whileAlive(*this, &SignUpController::OnRegisterSuccess),
                       whileAlive(*this, &SignUpController::OnRegisterFailure));
}

void SignUpController::OnRegisterSuccess(const backend::RegisterResult&) {
  if (succsPoppup) succsPoppup->setActive(true);
  // Score lives in the local preferences, so without this the new account would start with the
  // total left there before.
  engine().preferences().setInt(foundation::keys::Score, 0);
}

void SignUpController::Ok() {
  if (LoginScreen) LoginScreen->setActive(true);
  // Hides the object this controller sits on. The method still runs to its end, so the popup is
  // closed and the fields are emptied for the next visit.
  sceneObject().setActive(false);
  if (succsPoppup) succsPoppup->setActive(false);
  clear(mailField);
  clear(passField);
  clear(nicknameField);
}

void SignUpController::OnRegisterFailure(const backend::BackendError& error) {
  const std::string report = backend::errorReport(error);
  const std::vector<std::string> pieces = reportPieces(report);
  // The fields are read again here, so the checks judge what they hold when the refusal arrives,
  // which may differ from what was sent.
  const std::string mail = textOf(mailField);
  const std::string password = textOf(passField);
  // An empty e-mail is reported alone: the password and name checks and the server's pieces are
  // skipped, and the other two lines keep their text.
  if (mail.empty()) {
    setText(EmailErrorText, "Email id is required");
  } else {
    setText(EmailErrorText, "");
    // A short password ends the local checks, so the user name line is updated only once the
    // password is long enough.
    if (engine::ui::utf8::length(password) < shortestPassword) {
      setText(PasswordErrorText, "Password must be 6 Charactor");
    } else {
      setText(PasswordErrorText, "");
      setText(UserNameErrorText, textOf(nicknameField).empty() ? "User Name is required" : "");
    }
    // The server's own field messages; a later one overwrites an earlier one in the same line.
    for (const std::string& piece : pieces) {
      engine().log().info(piece);
      // Pieces are compared whole and untrimmed, so the blanks and full stops in these texts must
      // match exactly. Pieces that match none, such as the path, are only logged.
      if (piece == " Email address already exists. ") {
        setText(EmailErrorText, "Email address already exists.");
      } else if (piece == " User name already exists.") {
        setText(UserNameErrorText, "User name already exists");
      } else if (piece == " Email address is not valid.") {
        setText(EmailErrorText, " Email address is not valid.");
      }
    }
  }
  engine().log().error(report);
}

// Sends the event and leaves the typed fields alone; only Ok empties them.
void SignUpController::BackButtonClickHandler() {
  MessagingSystem::Instance()->DispatchEvent(std::make_unique<AppEvents::RegisterBackEvent>());
}

}  // namespace Orvane::Script::LoginFramwork::Login
