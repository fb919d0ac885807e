/*
 * Runs a sign-in through a replaceable provider and keeps the codes it brings. configure() only
 * parks the settings, initialize() puts them into use, and authenticate() hands them to the
 * provider. Every outcome, including a refusal before the provider is reached, ends in finish(),
 * which updates the stored codes and then calls back.
 */
#include "platform/social/GoogleSignIn.h"

#include "platform/engine/Engine.h"

namespace social {

GoogleSignIn& GoogleSignIn::shared() {
  static GoogleSignIn signIn;
  return signIn;
}

GoogleSignIn::~GoogleSignIn() {
  // Cleared only if the slot still points here, so a platform activated later keeps its place.
  if (socialServices().platform == this) socialServices().platform = nullptr;
}

void GoogleSignIn::setProvider(std::shared_ptr<GoogleSignInProvider> provider) { provider_ = std::move(provider); }

// After initialize(), a new configuration has no effect until initialize() is called again.
void GoogleSignIn::configure(GoogleSignInConfiguration configuration) { pending_ = std::move(configuration); }

void GoogleSignIn::initialize() {
  configuration_ = pending_;
  initialized_ = true;
  std::string scopes;
  // The separator goes in front of all but the first scope: "profile" and "email" become "profile
  // email".
  for (const std::string& scope : configuration_.scopes) scopes += (scopes.empty() ? "" : " ") + scope;
  debug("GoogleSignIn: initialised with scopes [" + scopes + "]" +
        (configuration_.requestServerAuthCode ? ", server authorisation code" : "") +
        (configuration_.requestEmail ? ", e-mail address" : "") + (configuration_.requestIdToken ? ", id token" : ""));
}

void GoogleSignIn::activate() {
  socialServices().platform = this;
  debug("GoogleSignIn: now the social platform");
}

void GoogleSignIn::authenticate(std::function<void(bool success, const std::string& message)> done) {
  if (!initialized_) {
    finish({false, notInitialised, {}, {}, {}}, done);
    return;
  }
  if (!provider_) {
    finish({false, notAvailable, {}, {}, {}}, done);
    return;
  }
  debug("GoogleSignIn: signing the local user in");
  // Shared, so a provider that answers late still finds its provider alive.
  const std::shared_ptr<GoogleSignInProvider> provider = provider_;
  provider->signIn(configuration_, [this, done = std::move(done)](const SignInResult& result) { finish(result, done); });
}

void GoogleSignIn::finish(const SignInResult& result, const std::function<void(bool, const std::string&)>& done) {
  // Each value is kept only if the sign-in succeeded and the configuration asked for it, so a
  // failed attempt also clears what an earlier one left. This happens before done runs, so the
  // callback can already read the new values.
  serverAuthCode_ = result.success && configuration_.requestServerAuthCode ? result.serverAuthCode : "";
  email_ = result.success && configuration_.requestEmail ? result.email : "";
  idToken_ = result.success && configuration_.requestIdToken ? result.idToken : "";
  debug(result.success ? "GoogleSignIn: signed in" : "GoogleSignIn: not signed in: " + result.message);
  if (done) done(result.success, result.message);
}

void GoogleSignIn::debug(const std::string& line) const {
  if (!debugLog_) return;
  if (engine::Engine* engine = engine::Engine::current()) engine->log().info(line);
}

}  // namespace social
