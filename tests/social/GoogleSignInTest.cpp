/*
 * Checks the steps a GoogleSignIn goes through: a provider and a configuration are set,
 * initialize() is called, then authenticate() reports the result. FixedProvider plays the account
 * service and answers before its signIn() returns, so the helper can gather the answer in a local
 * Outcome. The tests compare that outcome with what the GoogleSignIn keeps afterwards, and the
 * last one follows its entry in the shared socialServices().
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/social/GoogleSignIn.h"

namespace {

using social::GoogleSignIn;

// A device account service that answers with a fixed result and remembers what it was asked.
class FixedProvider final : public social::GoogleSignInProvider {
 public:
  explicit FixedProvider(social::SignInResult result) : result_(std::move(result)) {}
  void signIn(const social::GoogleSignInConfiguration& configuration,
              std::function<void(const social::SignInResult&)> done) override {
    asked = configuration;
    done(result_);
  }
  // Stays empty until signIn() runs, so a test can tell a refusal made before the provider was
  // reached.
  std::optional<social::GoogleSignInConfiguration> asked;

 private:
  social::SignInResult result_;
};

struct Outcome {
  int calls = 0;
  bool success = false;
  std::string message;
};

// The callback writes to a local by reference, so it has to run before authenticate() returns.
// Calls are counted so that a missing or repeated callback shows.
Outcome authenticate(GoogleSignIn& signIn) {
  Outcome outcome;
  signIn.authenticate([&](bool success, const std::string& message) {
    ++outcome.calls;
    outcome.success = success;
    outcome.message = message;
  });
  return outcome;
}

social::GoogleSignInConfiguration gameConfiguration() {
  // Values are matched by position, scopes first, so reordering the configuration's fields would
  // change what these flags mean.
  return {{"profile", "email"}, true, false, true, true};
}

TEST(GoogleSignIn, WithoutAProviderItSaysItIsNotAvailable) {
  engine::Engine engine;
  GoogleSignIn signIn;
  signIn.configure(gameConfiguration());
  signIn.initialize();
  signIn.setDebugLog(true);
  const Outcome outcome = authenticate(signIn);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.success);
  EXPECT_EQ(outcome.message, GoogleSignIn::notAvailable);
  EXPECT_EQ(signIn.serverAuthCode(), "");
  // signIn was never handed this engine, yet its message has to arrive in this engine's log.
  EXPECT_TRUE(engine.log().capture().contains(GoogleSignIn::notAvailable));
}

TEST(GoogleSignIn, BeforeInitialisingItRefusesEvenWithAProvider) {
  GoogleSignIn signIn;
  auto provider = std::make_shared<FixedProvider>(social::SignInResult{true, "", "code-1", "a@b.cd", "token"});
  signIn.setProvider(provider);
  signIn.configure(gameConfiguration());
  const Outcome outcome = authenticate(signIn);
  EXPECT_FALSE(outcome.success);
  EXPECT_EQ(outcome.message, GoogleSignIn::notInitialised);
  EXPECT_FALSE(provider->asked);
}

TEST(GoogleSignIn, AProviderSignsInWithTheConfigurationAndHandsOverWhatWasAskedFor) {
  GoogleSignIn signIn;
  auto provider = std::make_shared<FixedProvider>(social::SignInResult{true, "", "code-1", "a@b.cd", "token"});
  signIn.setProvider(provider);
  social::GoogleSignInConfiguration configuration = gameConfiguration();
  // The provider still answers with "token", so it is the GoogleSignIn that must hold it back.
  configuration.requestIdToken = false;
  signIn.configure(configuration);
  signIn.initialize();
  const Outcome outcome = authenticate(signIn);
  EXPECT_TRUE(outcome.success);
  ASSERT_TRUE(provider->asked);
  EXPECT_EQ(provider->asked->scopes, (std::vector<std::string>{"profile", "email"}));
  EXPECT_EQ(signIn.serverAuthCode(), "code-1");
  EXPECT_EQ(signIn.email(), "a@b.cd");
  EXPECT_EQ(signIn.idToken(), "") << "not asked for";
}

TEST(GoogleSignIn, AFailedSignInLeavesNoCodeOfAnEarlierOne) {
  GoogleSignIn signIn;
  signIn.setProvider(std::make_shared<FixedProvider>(social::SignInResult{true, "", "code-1", "", ""}));
  signIn.configure(gameConfiguration());
  signIn.initialize();
  // Has to succeed first, or the final check would pass with no earlier code to drop.
  ASSERT_TRUE(authenticate(signIn).success);
  signIn.setProvider(std::make_shared<FixedProvider>(social::SignInResult{false, "cancelled", "", "", ""}));
  const Outcome outcome = authenticate(signIn);
  EXPECT_FALSE(outcome.success);
  EXPECT_EQ(outcome.message, "cancelled");
  EXPECT_EQ(signIn.serverAuthCode(), "");
}

TEST(GoogleSignIn, ActivatingMakesItTheSocialPlatformUntilItGoes) {
  {
    GoogleSignIn signIn;
    signIn.activate();
    EXPECT_EQ(social::socialServices().platform, &signIn);
  }
  // The platform is a plain pointer to a local that has just been destroyed, so it must be reset
  // by then.
  EXPECT_EQ(social::socialServices().platform, nullptr);
}

}  // namespace
