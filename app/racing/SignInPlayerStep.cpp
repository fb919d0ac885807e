/*
 * Drives the sign-in scene through its own widgets, one small action per frame, until the
 * dashboard scene is active. Each call of the step's done function runs advance, which looks at
 * the current stage, finds widgets by path, and types, taps or waits. A remembered player goes
 * straight from the first tap to waiting; otherwise the stages open the sign-up panel, create an
 * account, confirm it and sign in with the same generated credentials. The stage, the credentials
 * and the last printed refusal live in one Progress object shared across frames.
 */
#include <iomanip>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "LoginFramwork/SignInController.h"
#include "LoginFramwork/SignUpController.h"
#include "SelfPlaySteps.h"
#include "content/scenes/SignInScenePaths.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "platform/console/ObjectPath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace app {

namespace {

using Orvane::Script::LoginFramwork::Login::SignInController;
using Orvane::Script::LoginFramwork::Login::SignUpController;

// A panel's buttons work once its behaviour has started (it wires them then).
template <class Screen>
bool screenReady(engine::Engine& engine) {
  // The lookup runs anew on each call, so no pointer to the screen is held from one frame to the
  // next.
  const Screen* screen = engine.findObjectOfType<Screen>();
  return screen != nullptr && screen->started();
}

// An object that is hidden, directly or through a parent, counts as missing. The stages rely on
// this: a null widget means its panel is not showing yet, so they try again on the next frame.
template <class Widget>
Widget* widgetAt(engine::Engine& engine, const char* path) {
  engine::SceneObject* object = console::findByPath(engine, path);
  return object != nullptr && object->activeInHierarchy() ? object->getComponent<Widget>() : nullptr;
}

// Returns false only when the field is not on show, which lets a caller use the first field of a
// form as the test for the whole form.
bool typeInto(engine::Engine& engine, const char* path, const std::string& text) {
  auto* field = widgetAt<engine::ui::InputField>(engine, path);
  if (field == nullptr) return false;
  field->setText(text);
  return true;
}

// True only when the button was on show and accepted the click, so a stage can move on exactly
// when its tap took effect.
bool tap(engine::Engine& engine, const char* path) {
  auto* button = widgetAt<engine::ui::Button>(engine, path);
  return button != nullptr && button->click();
}

// Missing or hidden text reads as an empty string, which reportRefusal ignores.
std::string shownText(engine::Engine& engine, const char* path) {
  auto* text = widgetAt<engine::ui::Text>(engine, path);
  return text != nullptr ? text->text() : std::string();
}

// A player of this machine only: the address is unique, the password random, and both are kept
// by the game's own remember-me (the password in the protected credential store).
std::string randomHex(int digits) {
  // Each digit carries four random bits, so the 12 digits of the address hold 48 bits and the 24
  // of the password hold 96.
  std::random_device random;
  std::ostringstream out;
  for (int i = 0; i < digits; ++i) out << std::hex << (random() % 16);
  return out.str();
}

// What has to survive between frames. The e-mail and password made for sign-up are typed again at
// sign-in, so both must stay unchanged from the successful sign-up tap onward.
struct Progress {
  enum class Stage { Choose, OpenSignUp, SignUp, AwaitAccount, SignIn, AwaitSignIn } stage = Stage::Choose;
  std::string email;
  std::string password;
  std::string refusal;  // the last refusal printed
};

// Called every frame while an error may be on screen. Comparing with the last text prints a
// standing message once, and a different message is printed again.
void reportRefusal(SelfPlayContext& context, Progress& progress, const std::string& text) {
  if (text.empty() || text == progress.refusal) return;
  progress.refusal = text;
  context.out << "self-play: refused: " << text << std::endl;
}

// One frame's action; true when the dashboard is reached.
bool advance(SelfPlayContext& context, Progress& progress) {
  engine::Engine& engine = context.engine;
  namespace paths = content::paths;
  using Stage = Progress::Stage;
  // Checked before the stage, so reaching the dashboard ends the step whichever stage it is in.
  // This is the only place that reports success.
  if (engine.scenes().activeScene().buildIndex() == foundation::scenes::DashboardIndex) {
    context.out << "self-play: signed in" << std::endl;
    return true;
  }
  switch (progress.stage) {
    case Stage::Choose: {
      if (!screenReady<SignInController>(engine)) return false;
      // Both must hold: the preference flag is 1 and a user name is stored. With either one absent
      // the step makes a new account.
      const bool remembered = engine.preferences().getInt(foundation::keys::Endless) == 1 &&
                              !engine.preferences().getString(foundation::keys::UserName).empty();
      progress.stage = remembered ? Stage::AwaitSignIn : Stage::OpenSignUp;
      if (remembered) {
        context.out << "self-play: signing in the remembered player" << std::endl;
        tap(engine, paths::signInButton);
      }
      return false;
    }
    case Stage::OpenSignUp:
      // Stays in this stage until the tap is accepted, so a button that is not on show yet is
      // simply tried again next frame.
      if (tap(engine, paths::openSignUp)) progress.stage = Stage::SignUp;
      return false;
    case Stage::SignUp: {
      if (!screenReady<SignUpController>(engine)) return false;
      // The .invalid ending is reserved and never resolves, so the address cannot belong to a real
      // mailbox.
      progress.email = "player-" + randomHex(12) + "@selfplay.invalid";
      progress.password = randomHex(24);
      // Every pass through this stage makes new credentials. That is harmless before the tap is
      // accepted, because only the pair on screen at that moment is used later.
      if (!typeInto(engine, paths::signUpEmail, progress.email)) return false;
      typeInto(engine, paths::signUpPassword, progress.password);
      typeInto(engine, paths::signUpUserName, "Player " + randomHex(6));
      if (tap(engine, paths::signUpButton)) {
        context.out << "self-play: signing up a local player" << std::endl;
        progress.stage = Stage::AwaitAccount;
      }
      return false;
    }
    case Stage::AwaitAccount:
      // The confirmation button can be tapped only once its panel is showing, so an accepted tap
      // is the sign that the account exists. Until then any sign-up error is printed.
      if (tap(engine, paths::signUpDoneOk)) {
        context.out << "self-play: account created" << std::endl;
        progress.stage = Stage::SignIn;
      }
      reportRefusal(context, progress, shownText(engine, paths::signUpEmailError));
      return false;
    case Stage::SignIn: {
      if (!typeInto(engine, paths::signInEmail, progress.email)) return false;
      typeInto(engine, paths::signInPassword, progress.password);
      // Set before the sign-in tap, so that the choice is in place when the form is submitted.
      if (auto* remember = widgetAt<engine::ui::Toggle>(engine, paths::rememberMe)) remember->setIsOn(true);
      tap(engine, paths::signInButton);
      progress.stage = Stage::AwaitSignIn;
      return false;
    }
    // There is no way forward from here but the dashboard check above. A refused sign-in is
    // printed and the step then waits for its time-out.
    case Stage::AwaitSignIn:
      reportRefusal(context, progress, shownText(engine, paths::signInEmailError));
      reportRefusal(context, progress, shownText(engine, paths::signInPasswordError));
      return false;
  }
  return false;
}

}  // namespace

SelfPlayStep signInPlayerStep() {
  // std::function needs a copyable callable, and a shared pointer makes every copy of the step
  // advance the same Progress. Each call of signInPlayerStep starts a fresh one.
  auto progress = std::make_shared<Progress>();
  SelfPlayStep step;
  step.name = "sign up or sign in a local player";
  step.timeoutSeconds = 60.0;
  step.done = [progress](SelfPlayContext& context) { return advance(context, *progress); };
  return step;
}

}  // namespace app
