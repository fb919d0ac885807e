// The platform registry: registration, the order of Init and Login, the error lines, and what the
// mail platform and the accounts platform do on the bus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoginFramwork/AccountsPlatform.h"
#include "LoginFramwork/LoginEvents.h"
#include "LoginFramwork/LoginPassPlatform.h"
#include "LoginFramwork/MessagingSystem.h"
#include "LoginFramwork/PlatformErrors.h"
#include "LoginFramwork/ServerAuthManager.h"
#include "platform/engine/Engine.h"

namespace {

using namespace Orvane::Script::LoginFramwork;
using Backend = PlatformEnums::Backend;
using LoginKind = PlatformEnums::Login;

using Journal = std::vector<std::string>;

// A backend that writes its calls as lines into a journal shared with the other fakes, so one
// vector shows the order of calls across platforms. GetUser writes nothing, which lets a test read
// the user without disturbing the expected journal.
class JournalBackend final : public IBackendPlatform {
 public:
  // The journal is kept by reference, so it has to outlive the calls made on this platform.
  JournalBackend(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  // The display name is built from the fake's own name, so "accounts" answers as "accounts user"
  // and a test can tell which backend was asked.
  LoginUser GetUser() override { return {name_ + " user", "", "id-1"}; }
  void Init() override { journal_.push_back(name_ + " init"); }
  // Only the mail reaches the journal; the other two texts are dropped, so a test that cares about
  // them needs more than this fake.
  void RegisterUser(const std::string& mail, const std::string&, const std::string&) override {
    journal_.push_back(name_ + " register " + mail);
  }
  void SignOut() override { journal_.push_back(name_ + " sign out"); }

 private:
  Journal& journal_;
  std::string name_;
};

class JournalLogin final : public ILoginPlatform {
 public:
  JournalLogin(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Init() override { journal_.push_back(name_ + " init"); }
  void SignIn() override { journal_.push_back(name_ + " sign in"); }
  void SignOut() override { journal_.push_back(name_ + " sign out"); }

 private:
  Journal& journal_;
  std::string name_;
};

// Records the e-mail log-in events the mail platform queues.
struct PassRecorder {
  std::vector<std::pair<std::string, std::string>> seen;
  // The cast is to a reference, so an event of another type throws std::bad_cast instead of being
  // recorded as an empty pair.
  void Handle(const BaseEvent& event) {
    const auto& pass = dynamic_cast<const LoginEvents::LoginViaLoginPassEvent&>(event);
    seen.emplace_back(pass.login, pass.pass);
  }
};

// Members are initialised in the order they are declared, so the engine exists before Instance()
// is asked for the registry. The tests count on a registry that starts without platforms, since
// several first check what happens while one is missing.
class ServerAuthManagerTest : public ::testing::Test {
 protected:
  void frame() { engine.step(1.0f / 60.0f); }
  bool logged(const std::string& line) { return engine.log().capture().contains(engine::LogLevel::Error, line); }

  engine::Engine engine;
  ServerAuthManager& registry = *ServerAuthManager::Instance();
  Journal journal;
};

TEST_F(ServerAuthManagerTest, AKindRegistersOnceAndTheFirstPlatformStays) {
  auto first = std::make_shared<JournalLogin>(journal, "first");
  EXPECT_TRUE(registry.AddLoginPlatform(LoginKind::Mail, first));
  // The second registration for a kind reports false and leaves the stored pointer alone, which
  // the comparison with first confirms.
  EXPECT_FALSE(registry.AddLoginPlatform(LoginKind::Mail, std::make_shared<JournalLogin>(journal, "second")));
  EXPECT_EQ(registry.GetLogin(LoginKind::Mail), first);
  EXPECT_TRUE(registry.AddBackendPlatform(Backend::Accounts, std::make_shared<JournalBackend>(journal, "b")));
  EXPECT_FALSE(registry.AddBackendPlatform(Backend::Accounts, std::make_shared<JournalBackend>(journal, "c")));
  EXPECT_TRUE(logged("Mail"));
  // Looking up a kind nobody registered gives null; it does not throw as Init does for a missing
  // backend.
  EXPECT_EQ(registry.GetServer(Backend::Documents), nullptr);
}

TEST_F(ServerAuthManagerTest, InitStartsTheBackendThenEveryLoginPlatformInKindOrder) {
  // Google is added before mail on purpose: the journal expected below has mail first, so the
  // order cannot come from the order of registration.
  registry.AddLoginPlatform(LoginKind::GoogleSignin, std::make_shared<JournalLogin>(journal, "google"));
  registry.AddLoginPlatform(LoginKind::Mail, std::make_shared<JournalLogin>(journal, "mail"));
  EXPECT_THROW(registry.Init(Backend::Accounts), PlatformMissing);
  EXPECT_TRUE(journal.empty()) << "no login platform starts without its backend";
  registry.AddBackendPlatform(Backend::Accounts, std::make_shared<JournalBackend>(journal, "accounts"));
  registry.Init(Backend::Accounts);
  EXPECT_EQ(journal, (Journal{"accounts init", "mail init", "google init"}));
}

TEST_F(ServerAuthManagerTest, LoginNamesWhatIsMissingAndChangesNothing) {
  struct Case {
    LoginKind login;
    Backend backend;
    const char* line;
  };
  // One backend and one login platform are present, so each case below has one half that exists
  // and one that does not. The empty journal then shows that the existing half was not started
  // either.
  registry.AddBackendPlatform(Backend::Accounts, std::make_shared<JournalBackend>(journal, "accounts"));
  registry.AddLoginPlatform(LoginKind::Mail, std::make_shared<JournalLogin>(journal, "mail"));
  const Case cases[] = {
      {LoginKind::Facebook, Backend::Accounts, "Can't find login platform: Facebook"},
      {LoginKind::Mail, Backend::Documents, "Can't find backend: Documents"},
  };
  // The cases share one registry without a reset between them, which works because a failed Login
  // leaves both current platforms null.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    registry.Login(c.login, c.backend);
    EXPECT_TRUE(logged(c.line));
    EXPECT_EQ(registry.currentBackend, nullptr);
    EXPECT_EQ(registry.currentLoginPlatform, nullptr);
    EXPECT_TRUE(journal.empty());
  }
}

TEST_F(ServerAuthManagerTest, LoginStartsTheBackendSignsInAndMakesBothCurrent) {
  auto accounts = std::make_shared<JournalBackend>(journal, "accounts");
  auto mail = std::make_shared<JournalLogin>(journal, "mail");
  registry.AddBackendPlatform(Backend::Accounts, accounts);
  registry.AddLoginPlatform(LoginKind::Mail, mail);
  EXPECT_FALSE(registry.GetUser()) << "no user before a sign-in";
  // Before a login GetUser gives an empty result, while LogOut throws.
  EXPECT_THROW(registry.LogOut(), PlatformMissing);

  registry.Login(LoginKind::Mail, Backend::Accounts);
  // Login runs Init on the backend but only SignIn on the login platform: no "mail init" line
  // appears. Starting the login platforms is left to the registry's Init.
  EXPECT_EQ(journal, (Journal{"accounts init", "mail sign in"}));
  EXPECT_EQ(registry.currentBackend, accounts);
  EXPECT_EQ(registry.currentLoginPlatform, mail);
  ASSERT_TRUE(registry.GetUser());
  EXPECT_EQ(registry.GetUser()->DisplayName, "accounts user");

  // Emptied so that the next comparison covers only the calls made from here on.
  journal.clear();
  registry.LogOut();
  // RegisterUser is told its backend, so it still works after LogOut. The call for Services, which
  // was not registered, throws and adds no line to the journal.
  registry.RegisterUser(Backend::Accounts, "a@b.cd", "secret", "name");
  EXPECT_THROW(registry.RegisterUser(Backend::Services, "a@b.cd", "secret", "name"), PlatformMissing);
  EXPECT_EQ(journal, (Journal{"accounts sign out", "mail sign out", "accounts register a@b.cd"}));
  EXPECT_EQ(registry.currentBackend, accounts) << "logging out keeps the current platforms";
}

TEST_F(ServerAuthManagerTest, AMailLoginQueuesTheStoredTextsEachTimeAndTheBackendListensOnce) {
  MessagingSystem& bus = *MessagingSystem::Instance();
  PassRecorder recorder;
  ASSERT_TRUE(bus.AddEventListener<LoginEvents::LoginViaLoginPassEvent>(
      MessageHandlerDelegate::bind<&PassRecorder::Handle>(recorder)));
  auto accounts = std::make_shared<AccountsPlatform>();
  auto mail = std::make_shared<LoginPassPlatform>();
  registry.AddBackendPlatform(Backend::Accounts, accounts);
  registry.AddLoginPlatform(LoginKind::Mail, mail);
  registry.Init(Backend::Accounts);
  // The texts are set once and both logins below send them, so a login does not use them up.
  mail->SetLoginPass("player@example.com", "secret1");

  registry.Login(LoginKind::Mail, Backend::Accounts);
  registry.Login(LoginKind::Mail, Backend::Accounts);
  EXPECT_TRUE(recorder.seen.empty()) << "queued, not delivered";
  frame();
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(recorder.seen, (std::vector<Pair>{{"player@example.com", "secret1"}, {"player@example.com", "secret1"}}));
  // AddEventListener returns false for a handler that is already on the bus, so adding it again
  // serves as the check. Init has run three times by now: once directly and once in each of the
  // two logins.
  EXPECT_FALSE(bus.AddEventListener<LoginEvents::LoginViaLoginPassEvent>(
      MessageHandlerDelegate::bind<&AccountsPlatform::LoginViaLoginPassHandler>(accounts)))
      << "three Inits registered the accounts platform once";
  EXPECT_FALSE(bus.AddEventListener<LoginEvents::FacebookAuthEvent>(
      MessageHandlerDelegate::bind<&AccountsPlatform::FacebookAuthHandler>(accounts)));
}

TEST_F(ServerAuthManagerTest, TheAccountsPlatformCannotGiveAUserOrSignOut) {
  registry.AddBackendPlatform(Backend::Accounts, std::make_shared<AccountsPlatform>());
  registry.AddLoginPlatform(LoginKind::Mail, std::make_shared<LoginPassPlatform>());
  registry.Login(LoginKind::Mail, Backend::Accounts);
  // A plain try block is used because the message is checked as well as the type. If GetUser
  // returns, FAIL ends the test here.
  try {
    registry.GetUser();
    FAIL() << "GetUser returned";
  } catch (const NotImplemented& error) {
    EXPECT_STREQ(error.what(), "not implemented");
  }
  // The platform's exception passes through the registry's LogOut unchanged, and it differs from
  // the PlatformMissing thrown when nobody is logged in.
  EXPECT_THROW(registry.LogOut(), NotImplemented);
}

}  // namespace
