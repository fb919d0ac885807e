/*
 * Carries the data of each sign-in step from its raiser to the bus handlers, so that platforms and
 * screens need not call each other. Every class hands its own type to eventName, and the bus finds
 * handlers by the resulting name. A handler receives a BaseEvent and casts it back to the class it
 * registered for.
 */
#pragma once
// The login framework's events. Those with no raiser in the game belong to sign-in paths whose
// platforms are declared but not registered (Facebook, Google, loading and error reporting).
#include <string>

#include "LoginFramwork/BaseEvent.h"

namespace Orvane::Script::LoginFramwork {

// When adding an event, pass the new class itself to eventName. A name left over from a copied
// class would bring the event to that class's handlers, whose reference casts then throw
// std::bad_cast.
struct LoginEvents {
  class LoginLogEvent final : public BaseEvent {
   public:
    LoginLogEvent(std::string message_, std::string logType_)
        : BaseEvent(eventName<LoginLogEvent>()), message(std::move(message_)), logType(std::move(logType_)) {}
    std::string message;
    std::string logType;  // the screens always pass "INF"
  };

  // Has two listeners: LoginApplication switches to the signed-in panel, and PlayfabPlatform logs
  // in to the backend with accessToken.
  class FacebookAuthEvent final : public BaseEvent {
   public:
    explicit FacebookAuthEvent(std::string accessToken_)
        : BaseEvent(eventName<FacebookAuthEvent>()), accessToken(std::move(accessToken_)) {}
    std::string accessToken;
  };

  // Carries no user; the handler asks the registry for one.
  class FacebookCredentialsLoginEvent final : public BaseEvent {
   public:
    FacebookCredentialsLoginEvent() : BaseEvent(eventName<FacebookCredentialsLoginEvent>()) {}
  };

  class FacebookLoginErrorEvent final : public BaseEvent {
   public:
    FacebookLoginErrorEvent(std::string Error_, std::string RawResult_, bool Cancelled_)
        : BaseEvent(eventName<FacebookLoginErrorEvent>()),
          Error(std::move(Error_)),
          RawResult(std::move(RawResult_)),
          Cancelled(Cancelled_) {}
    std::string Error;
    std::string RawResult;
    bool Cancelled;
  };

  class FacebookUserCancelLoginEvent final : public BaseEvent {
   public:
    FacebookUserCancelLoginEvent() : BaseEvent(eventName<FacebookUserCancelLoginEvent>()) {}
  };

  class GoogleSignInAuthEvent final : public BaseEvent {
   public:
    explicit GoogleSignInAuthEvent(std::string idToken_)
        : BaseEvent(eventName<GoogleSignInAuthEvent>()), idToken(std::move(idToken_)) {}
    std::string idToken;
  };

  class GoogleSignInCredentialsLoginEvent final : public BaseEvent {
   public:
    GoogleSignInCredentialsLoginEvent() : BaseEvent(eventName<GoogleSignInCredentialsLoginEvent>()) {}
  };

  // Holds its own copies of both texts, so a later SetLoginPass does not change an event already
  // queued.
  class LoginViaLoginPassEvent final : public BaseEvent {
   public:
    LoginViaLoginPassEvent(std::string login_, std::string pass_)
        : BaseEvent(eventName<LoginViaLoginPassEvent>()), login(std::move(login_)), pass(std::move(pass_)) {}
    std::string login;  // the e-mail address
    std::string pass;
  };

  class LoginErrorEvent final : public BaseEvent {
   public:
    explicit LoginErrorEvent(std::string errorCode_)
        : BaseEvent(eventName<LoginErrorEvent>()), errorCode(std::move(errorCode_)) {}
    std::string errorCode;
  };

  class LoginLoadingEvent final : public BaseEvent {
   public:
    explicit LoginLoadingEvent(bool isLoading_) : BaseEvent(eventName<LoginLoadingEvent>()), isLoading(isLoading_) {}
    bool isLoading;
  };

  // Queued by PlayfabPlatform when the backend accepts the e-mail log-in. It carries no user, so
  // the screen has to ask the registry.
  class LoginSignInDoneEvent final : public BaseEvent {
   public:
    LoginSignInDoneEvent() : BaseEvent(eventName<LoginSignInDoneEvent>()) {}
  };

  // Moves the screen from the loading and sign-in panels to the signed-in one.
  class UserCreateDoneEvent final : public BaseEvent {
   public:
    UserCreateDoneEvent() : BaseEvent(eventName<UserCreateDoneEvent>()) {}
  };
};

}  // namespace Orvane::Script::LoginFramwork
