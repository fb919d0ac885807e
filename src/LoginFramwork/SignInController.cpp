/*
 * Turns the sign-in panel's input into calls on the accounts client, and the answers into error
 * lines, a scene load or log lines. start() connects the widgets and sets up Google sign-in;
 * update() then fills the fields from the stored account and controls the eye icon. RememberMe
 * writes the flag and account that update() reads. E-mail sign-in and recovery call the client
 * directly, Facebook goes through ServerAuthManager, and Google runs in a timed routine. Callbacks
 * bound with whileAlive do nothing once the panel is gone.
 */
#include "LoginFramwork/SignInController.h"

#include <memory>
#include <optional>

#include "LoginFramwork/AppEvents.h"
#include "LoginFramwork/MessagingSystem.h"
#include "LoginFramwork/ProjectSettings.h"
#include "LoginFramwork/ReportPieces.h"
#include "LoginFramwork/ServerAuthManager.h"
#include "LoginFramwork/WhileAlive.h"
#include "foundation/AccountsClientSlot.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/social/CredentialStore.h"
#include "platform/social/GoogleSignIn.h"
#include "platform/social/SocialPlatform.h"

namespace Orvane::Script::LoginFramwork::Login {

namespace {

namespace backend = racing::backend;
namespace keys = foundation::keys;

// The leading blank belongs to the text: reportPieces cuts right after the colon and does not
// trim, so a comparison without the blank would not match.
constexpr const char* invalidInput = " Invalid input parameters";

// A field that is not set reads as empty text, so handlers can compare and send it without a check
// of their own.
std::string textOf(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : std::string(); }

// Fetches the client anew for each call and logs which action had to be dropped when there is
// none. Callers must test the result for null.
backend::BackendClient* accounts(engine::Engine& engine, const char* call) {
  backend::BackendClient* client = foundation::accountsClient();
  if (client == nullptr) engine.log().warning(std::string("SignInController: no accounts client for ") + call);
  return client;
}

}  // namespace

void SignInController::start() {
  // Lets update() show the eye as soon as the password field has content.
  IsPassShow = true;
  // Listeners are bound through whileAlive because the widget may still fire after this controller
  // is gone. Widgets that are not set are skipped.
  if (IsRemember) IsRemember->onValueChanged().addListener(whileAlive(*this, &SignInController::RememberMe));
  if (googleSignInButton) {
    googleSignInButton->onClick().addListener(whileAlive(*this, &SignInController::GoogleButtonClickHandler));
  }
  if (loginButton) loginButton->onClick().addListener(whileAlive(*this, &SignInController::EmailLoginButtonClickHandler));
  if (registerButton) registerButton->onClick().addListener(whileAlive(*this, &SignInController::RegisterButtonClickHandler));
  configureGoogleSignIn();
}

void SignInController::configureGoogleSignIn() {
  social::GoogleSignIn& google = social::GoogleSignIn::shared();
  social::GoogleSignInConfiguration configuration;
  configuration.scopes = {"profile", "email"};
  // The server auth code has to be requested here because GoogleSignInRoutine later hands exactly
  // that code to the backend.
  configuration.requestServerAuthCode = true;
  configuration.forceRefresh = false;
  configuration.requestEmail = true;
  configuration.requestIdToken = true;
  google.configure(configuration);
  google.initialize();
  google.setDebugLog(true);
  google.activate();
}

void SignInController::update() {
  engine::PreferenceStore& preferences = engine().preferences();
  // While the stored flag is 1, this runs on every update and the fields follow the stored
  // account. RememberMe(false) sets the flag to 0, which ends the refilling.
  if (preferences.getInt(keys::Endless) == 1) {
    if (IsRemember) IsRemember->setIsOn(true);
    checkRemember = true;
    if (inputField) inputField->setText(preferences.getString(keys::UserName));
    social::CredentialStore* store = social::socialServices().credentials;
    // The password comes from the credential store, not the preferences. If the store has no
    // entry, the field is set to empty text.
    if (passField && store != nullptr) passField->setText(store->read(keys::passwordCredential).value_or(""));
  } else {
    checkRemember = false;
  }
  // Read after the restore above, so a password filled in during this update already counts for
  // the eye icon.
  const bool hasPassword = !textOf(passField).empty();
  if (IsPassShow && hasPassword && eye) eye->setActive(true);
  // An empty password hides the icon and sets IsPassShow again, so that the next non-empty
  // password brings the icon back.
  if (!hasPassword) {
    if (eye) eye->setActive(false);
    IsPassShow = true;
  }
}

// The password is readable only between pointer down and pointer up; OnEyeUp puts the masking
// back. Just the field's content type changes, not its text.
void SignInController::OnEyeDown() {
  if (passField) passField->setContentType(engine::ui::ContentType::Standard);
}

void SignInController::OnEyeUp() {
  if (passField) passField->setContentType(engine::ui::ContentType::Password);
}

void SignInController::RememberMe(bool on) {
  engine::PreferenceStore& preferences = engine().preferences();
  // Unticking resets only the flag; the stored e-mail and password are left as they are.
  if (!on) {
    preferences.setInt(keys::Endless, 0);
    engine().log().info("Endless Button unticked");
    return;
  }
  preferences.setInt(keys::Endless, 1);
  const std::string email = textOf(inputField);
  const std::string password = textOf(passField);
  // One filled field is enough to store both, so a password with an empty e-mail stores an empty
  // user name. With both empty the earlier stored account is kept, and the next update fills the
  // fields from it.
  if (!email.empty() || !password.empty()) {
    preferences.setString(keys::UserName, email);
    // Only the credential store receives the password. If it is absent or the write fails, a
    // warning is logged and the flag and e-mail are still saved.
    if (social::CredentialStore* store = social::socialServices().credentials) {
      if (!store->write(keys::passwordCredential, password)) {
        engine().log().warning("SignInController: the password could not be remembered");
      }
    } else {
      engine().log().warning("SignInController: no protected credential store; the password is not remembered");
    }
    preferences.save();
  }
  engine().log().info("Endless Button ticked");
}

void SignInController::EmailLoginButtonClickHandler() {
  backend::BackendClient* client = accounts(engine(), "the e-mail sign-in");
  if (client == nullptr) return;
  client->loginWithEmail({textOf(inputField), textOf(passField), true, true},
                         whileAlive(*this, &SignInController::OnLoginSuccess),
                         whileAlive(*this, &SignInController::OnLoginFailure));
}

// Starts the loading routine for the dashboard on this behaviour, which also serves as its loading
// overlay, and keeps the user name in the static playerName, where it outlives the panel.
void SignInController::OnLoginSuccess(const backend::LoginResult& result) {
  startRoutine(foundation::LoadingRoutine(engine(), *this, foundation::scenes::DashboardIndex,
                                          foundation::PercentForm::Whole));
  playerName = result.accountInfo.userName;
}

void SignInController::setError(const engine::Ref<engine::ui::Text>& line, const std::string& text) {
  if (line) line->setText(text);
}

// Reads the report by position. For "/path: Invalid input parameters", a line break and "Email:
// Bad address", the pieces are "/path", " Invalid input parameters", "Email" and " Bad address".
// Piece 1 chooses the case, piece 2 names the first invalid field and piece 3 is its message. A
// report with no piece 1 changes nothing on screen.
void SignInController::OnLoginFailure(const backend::BackendError& error) {
  const std::vector<std::string> pieces = reportPieces(backend::errorReport(error));
  const std::optional<std::string> message = pieceAt(pieces, 1);
  if (!message) return;
  // Messages other than the invalid-input one concern the whole request, so no field name is read.
  // Two known texts get fixed wording; the rest go to the e-mail line as received, leading blank
  // included.
  if (*message != invalidInput) {
    if (*message == " User not found") {
      setError(EmailErrorText, "User not found");
      setError(PasswordErrorText, "");
    } else if (*message == " Invalid email address or password") {
      setError(EmailErrorText, "");
      setError(PasswordErrorText, "Your Password is incorrect");
    } else {
      setError(EmailErrorText, *message);
      setError(PasswordErrorText, "");
    }
    return;
  }
  const std::optional<std::string> field = pieceAt(pieces, 2);
  // Comparing an empty optional with text gives false, so a report without a field name falls
  // through both branches and leaves the lines unchanged.
  if (field == "Email") {
    const std::optional<std::string> fieldMessage = pieceAt(pieces, 3);
    if (!fieldMessage) return;
    setError(EmailErrorText, *fieldMessage);
    setError(PasswordErrorText, "");
  } else if (field == "Password") {
    // The field's present content decides the wording: an empty one asks for a password, a filled
    // one is called incorrect.
    if (textOf(passField).empty()) {
      setError(PasswordErrorText, "Please enter your Password");
    } else {
      setError(PasswordErrorText, "Your Password is incorrect");
      setError(EmailErrorText, "");
    }
  }
}

void SignInController::ForgetPassword() {
  const std::string email = textOf(inputField);
  if (email.empty()) setError(EmailErrorText, "Please enter your email id");
  backend::BackendClient* client = accounts(engine(), "the account recovery");
  if (client == nullptr) return;
  client->sendAccountRecoveryEmail(email, whileAlive(*this, &SignInController::OnPasswordResetSuccess),
                                   whileAlive(*this, &SignInController::OnError));
}

// Clears an earlier e-mail error before showing the notice, which stays until
// OnPasswordResetMessageOk hides it.
void SignInController::OnPasswordResetSuccess(const backend::Done&) {
  setError(EmailErrorText, "");
  if (ForgetPasswordMgs) ForgetPasswordMgs->setActive(true);
  engine().log().info(" Successfull forget ");
}

void SignInController::OnPasswordResetMessageOk() {
  if (ForgetPasswordMgs) ForgetPasswordMgs->setActive(false);
}

// The line on screen has fixed wording whatever the error was, so the full report goes to the log.
void SignInController::OnError(const backend::BackendError& error) {
  setError(EmailErrorText, "User not found");
  engine().log().error(backend::errorReport(error));
}

// Only sends the event; the panels are switched by whoever handles it on the bus.
void SignInController::RegisterButtonClickHandler() {
  MessagingSystem::Instance()->DispatchEvent(std::make_unique<AppEvents::OpenRegisterWindowEvent>());
}

void SignInController::FacebookButtonClickHandler() {
  // SERVER_TYPE is read at the click, so it must be set by then. If either platform is not
  // registered, Login logs an error and no sign-in starts.
  ServerAuthManager::Instance()->Login(PlatformEnums::Login::Facebook, ProjectSettings::SERVER_TYPE);
}

void SignInController::GoogleButtonClickHandler() { startRoutine(GoogleSignInRoutine()); }

engine::Routine SignInController::GoogleSignInRoutine() {
  co_await engine::WaitForSecondsRealtime{2.0f};
  // The callback captures the log and not this controller, so it can run after the panel is gone.
  // The log itself has to outlive the request.
  social::GoogleSignIn::shared().authenticate([&log = engine().log()](bool, const std::string&) {
    // Whatever the sign-in reported, the code it left (empty when it failed) goes to the backend.
    backend::BackendClient* client = foundation::accountsClient();
    if (client == nullptr) {
      log.warning("SignInController: no accounts client for the Google sign-in");
      return;
    }
    // There is no success handler, so a successful Google log-in does not load the dashboard from
    // here; a refusal is logged.
    client->loginWithGoogle(social::GoogleSignIn::shared().serverAuthCode(), true, {},
                            [&log](const backend::BackendError& error) { log.error(backend::errorReport(error)); });
  });
}

// The text is kept in _message in both cases; the flag only chooses between the error and the info
// log.
void SignInController::SetMessage(const std::string& message, bool error) {
  _message = message;
  if (error) {
    engine().log().error(message);
  } else {
    engine().log().info(message);
  }
}

void SignInController::FailureCallback(const backend::BackendError& error) {
  engine().log().warning("Something went wrong with your API call. Here's some debug information:");
  engine().log().error(backend::errorReport(error));
}

void SignInController::Sendleaderboard(int score) {
  backend::BackendClient* client = accounts(engine(), "the leaderboard");
  if (client == nullptr) return;
  // Sends a single statistic, the score under the leaderboard's name, and shares OnError with the
  // account recovery.
  client->updatePlayerStatistics({{backend::kLeaderboardStatistic, score}},
                                 whileAlive(*this, &SignInController::OnLeaderboardSent),
                                 whileAlive(*this, &SignInController::OnError));
}

void SignInController::OnLeaderboardSent(const backend::Done&) { engine().log().info("Sucessfull LeaderBoard Sent"); }

}  // namespace Orvane::Script::LoginFramwork::Login
