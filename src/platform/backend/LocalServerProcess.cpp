/*
 * Starts the accounts server as a separate process and checks that it answers. The options become
 * command-line arguments, the process gives the port it listens on, and one request to /health
 * decides whether start() returns or throws.
 */
#include "platform/backend/LocalServerProcess.h"

#include <httplib.h>

#include <stdexcept>

namespace racing::backend {
namespace {

process::ListeningProcessOptions processOptions(const LocalServerOptions& options) {
    // Port 0 lets the system pick a free port, read back in start().
    std::vector<std::string> arguments = {"--listen", "127.0.0.1:0", "--database", "sqlite:" + options.databasePath,
                                          "--outbox", options.outboxFolder};
    arguments.insert(arguments.end(), options.extraArgs.begin(), options.extraArgs.end());
    return {"the accounts server", options.program, std::move(arguments), options.logFile, options.cpus,
            options.startTimeout};
}

}  // namespace

// options_ is declared before process_, which is built from it.
LocalServerProcess::LocalServerProcess(LocalServerOptions options)
    : options_(std::move(options)), process_(processOptions(options_)) {}

LocalServerProcess::~LocalServerProcess() { stop(); }

void LocalServerProcess::start() {
    process_.start();
    url_ = "http://" + process_.host() + ":" + std::to_string(process_.port());
    httplib::Client client(url_);
    const auto health = client.Get("/health");
    if (!health || health->status != 200) {
        // Stopped before throwing, so a failed check does not leave the server running.
        stop();
        const std::string where = options_.logFile.empty() ? "" : " (see " + options_.logFile + ")";
        throw std::runtime_error("the accounts server is not healthy" + where);
    }
}

int LocalServerProcess::stop() { return process_.stop(); }

}  // namespace racing::backend
