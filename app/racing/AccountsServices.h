#pragma once
// The accounts side of the game, wired for its behaviours: the accounts client (to the configured
// server, or to a local racing-backend started on a free loopback port with a SQLite file in the
// data folder and stopped when the game ends), the protected credential store in the data folder,
// the web requests, and the login settings. Their results reach the game once a frame; headless,
// each frame first waits for the answers in flight, so a run gives the same frames every time.
#include <filesystem>
#include <memory>
#include <string>

#include "AccountsSettings.h"

namespace engine {
class Log;
namespace web {
class WebRequests;
}
}  // namespace engine
namespace host {
class FrameLoop;
}
namespace racing::backend {
class HttpBackendClient;
class LocalServerProcess;
}  // namespace racing::backend
namespace social {
class SealedCredentialStore;
}

namespace app {

class AccountsServices {
 public:
  // Throws std::runtime_error (saying where to look) when the local server does not come up.
  AccountsServices(const AccountsSettings& settings, const std::filesystem::path& dataDir, engine::Log& log,
                   host::FrameLoop& loop, bool waitForAnswers);
  ~AccountsServices();
  AccountsServices(const AccountsServices&) = delete;
  AccountsServices& operator=(const AccountsServices&) = delete;

  const std::string& url() const noexcept { return url_; }
  racing::backend::HttpBackendClient& client() noexcept { return *client_; }

 private:
  void service(bool waitForAnswers);

  std::unique_ptr<racing::backend::LocalServerProcess> server_;
  std::string url_;
  std::unique_ptr<racing::backend::HttpBackendClient> client_;
  std::unique_ptr<social::SealedCredentialStore> credentials_;
  std::unique_ptr<engine::web::WebRequests> web_;
};

}  // namespace app
