/*
 * Connects the message bus to the accounts client: Init subscribes the platform to two log-in
 * events, and their handlers turn each event into a backend request. A successful e-mail log-in
 * goes back onto the bus as a LoginSignInDoneEvent, while the Facebook log-in and the registration
 * end in log lines. The client is looked up anew for each request, and a missing one turns the
 * request into a warning. The callbacks capture nothing, so they do not depend on the platform
 * still existing.
 */
#include "LoginFramwork/AccountsPlatform.h"

#include "LoginFramwork/LoginEvents.h"
#include "LoginFramwork/MessagingSystem.h"
#include "LoginFramwork/PlatformErrors.h"
#include "foundation/AccountsClientSlot.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"

namespace Orvane::Script::LoginFramwork {

namespace {

namespace backend = racing::backend;

// The platform is not a Behaviour, so the log comes from the current engine, which must exist by
// the time this is called.
engine::Log& log() { return engine::Engine::current()->log(); }

// The accounts client, or none (with a warning naming the call that is skipped).
backend::BackendClient* accounts(const char* call) {
  backend::BackendClient* client = foundation::accountsClient();
  if (client == nullptr) log().warning(std::string("AccountsPlatform: no accounts client for ") + call);
  return client;
}

}  // namespace

void AccountsPlatform::Init() {
  MessagingSystem* bus = MessagingSystem::Instance();
  // shared_from_this() works only when a shared_ptr already owns the platform; calling Init on a
  // stack object or from the constructor throws std::bad_weak_ptr.
  bus->AddEventListener<LoginEvents::FacebookAuthEvent>(
      MessageHandlerDelegate::bind<&AccountsPlatform::FacebookAuthHandler>(shared_from_this()));
  bus->AddEventListener<LoginEvents::LoginViaLoginPassEvent>(
      MessageHandlerDelegate::bind<&AccountsPlatform::LoginViaLoginPassHandler>(shared_from_this()));
}

void AccountsPlatform::LoginViaLoginPassHandler(const BaseEvent& message) {
  // The cast throws std::bad_cast for an event of another class, so this handler may be bound only
  // to LoginViaLoginPassEvent.
  const auto& event = dynamic_cast<const LoginEvents::LoginViaLoginPassEvent&>(message);
  backend::BackendClient* client = accounts("the e-mail log-in");
  if (client == nullptr) return;
  client->loginWithEmail(
      {event.login, event.pass, false, false},
      [](const backend::LoginResult&) {
        MessagingSystem::Instance()->DispatchEvent(std::make_unique<LoginEvents::LoginSignInDoneEvent>());
      },
      {});
}

void AccountsPlatform::FacebookAuthHandler(const BaseEvent& message) {
  const auto& event = dynamic_cast<const LoginEvents::FacebookAuthEvent&>(message);
  backend::BackendClient* client = accounts("the Facebook log-in");
  if (client == nullptr) return;
  client->loginWithFacebook(
      event.accessToken, true,
      [](const backend::LoginResult&) { log().info("AccountsPlatform: the Facebook log-in on the backend completed"); },
      [](const backend::BackendError& error) {
        log().error("AccountsPlatform: the Facebook log-in on the backend failed: " + backend::errorReport(error));
      });
}

void AccountsPlatform::RegisterUser(const std::string& mail, const std::string& pass, const std::string& name) {
  backend::BackendClient* client = accounts("the registration");
  if (client == nullptr) return;
  client->registerUser(
      mail, pass, name, [](const backend::RegisterResult&) { log().info("Dashboard jake check karo.."); },
      [](const backend::BackendError& error) { log().error(backend::errorReport(error)); });
}

LoginUser AccountsPlatform::GetUser() { throw NotImplemented(); }

void AccountsPlatform::SignOut() { throw NotImplemented(); }

}  // namespace Orvane::Script::LoginFramwork
