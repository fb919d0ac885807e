/*
 * Builds the accounts side of the game and keeps it running. The constructor picks the server
 * address, starting a local server when none is configured, then creates the client, the
 * credential store and the web requests and lends them to the game through global slots. A service
 * run by the frame loop hands their results over on the game's thread. The destructor empties the
 * slots before the objects behind them go away.
 */
#include "AccountsServices.h"

#include <chrono>

#include "GameRoomTickets.h"
#include "LoginFramwork/LoginServices.h"
#include "foundation/AccountsClientSlot.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/LocalServerProcess.h"
#include "platform/engine/Log.h"
#include "platform/engine/web/WebRequests.h"
#include "platform/host/FrameLoop.h"
#include "platform/process/ListeningProcess.h"
#include "platform/social/SealedCredentialStore.h"
#include "platform/social/SocialPlatform.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// No answer takes longer than the client's own time limit; this only bounds a stuck worker.
constexpr std::chrono::seconds answerLimit{30};

// Prepares the data folder and starts the server on files inside it. The ticket pair is made
// before the start, so the server finds it in the folder it is given. A failure to make the pair
// is logged and does not stop the launch.
std::unique_ptr<racing::backend::LocalServerProcess> startLocalServer(const AccountsSettings& settings,
                                                                      const fs::path& dataDir, engine::Log& log) {
  fs::create_directories(dataDir);
  racing::backend::LocalServerOptions options;
  options.program = process::besideThisProgram("racing-backend").string();
  options.databasePath = (dataDir / "accounts.sqlite").string();
  options.outboxFolder = (dataDir / "outbox").string();
  options.logFile = (dataDir / "racing-backend.log").string();
  ensureLocalTicketPair(dataDir, log);
  options.extraArgs = {"--title-id", settings.titleId, "--room-ticket-key-folder", dataDir.string()};
  auto server = std::make_unique<racing::backend::LocalServerProcess>(std::move(options));
  server->start();
  log.info("accounts: local server at " + server->url() + ", data in " + dataDir.string());
  return server;
}

}  // namespace

AccountsServices::AccountsServices(const AccountsSettings& settings, const fs::path& dataDir, engine::Log& log,
                                   host::FrameLoop& loop, bool waitForAnswers) {
  url_ = settings.backendUrl;
  if (url_.empty()) {
    server_ = startLocalServer(settings, dataDir, log);
    url_ = server_->url();
  }
  // The ten seconds stay well below answerLimit, so a request that runs out of time ends before
  // the frame's wait does.
  client_ = std::make_unique<racing::backend::HttpBackendClient>(
      racing::backend::BackendClientSettings{url_, settings.titleId, settings.backendCaFile, std::chrono::seconds(10)});
  credentials_ = std::make_unique<social::SealedCredentialStore>(log, dataDir);
  engine::web::WebSettings web;
  web.caFile = settings.backendCaFile;
  web_ = std::make_unique<engine::web::WebRequests>(log, web);

  // The slots receive plain pointers; ownership stays with this object, so it has to live as long
  // as the game uses them.
  foundation::setAccountsClient(client_.get());
  social::socialServices().credentials = credentials_.get();
  Orvane::Script::LoginFramwork::setWebRequests(web_.get());
  Orvane::Script::LoginFramwork::setLoginSettings({settings.titleId, settings.customId, settings.formLoginUrl});
  // The service captures this object, so it must outlive the last frame the loop runs.
  loop.addFrameService([this, waitForAnswers] { service(waitForAnswers); });
}

// Members are destroyed in reverse order of declaration after this body, so the client goes before
// the local server it talks to.
AccountsServices::~AccountsServices() {
  Orvane::Script::LoginFramwork::setWebRequests(nullptr);
  social::socialServices().credentials = nullptr;
  foundation::setAccountsClient(nullptr);
}

void AccountsServices::service(bool waitForAnswers) {
  if (waitForAnswers) {
    client_->waitUntilAnswered(answerLimit);
    web_->waitUntilAnswered(answerLimit);
  }
  client_->poll();
  web_->poll();
}

}  // namespace app
