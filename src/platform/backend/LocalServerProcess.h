#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/process/ListeningProcess.h"

namespace racing::backend {

struct LocalServerOptions {
    std::string program;        // path of racing-backend
    std::string databasePath;   // SQLite file, made when missing
    std::string outboxFolder;   // recovery mails
    std::string logFile;        // the server's standard error
    std::vector<int> cpus;      // pin the server to these CPUs; empty: no pinning
    std::vector<std::string> extraArgs;
    std::chrono::milliseconds startTimeout{10000};
};

// A racing-backend process on a free loopback port, for running the game (or a load test)
// without a remote accounts server. start() returns once the server answers /health; the
// destructor stops it with SIGTERM and waits for it.
class LocalServerProcess {
public:
    explicit LocalServerProcess(LocalServerOptions options);
    ~LocalServerProcess();
    LocalServerProcess(const LocalServerProcess&) = delete;
    LocalServerProcess& operator=(const LocalServerProcess&) = delete;

    // Throws std::runtime_error (with where to look) when the server does not come up.
    void start();
    // "http://127.0.0.1:PORT"; empty before start().
    const std::string& url() const { return url_; }
    // SIGTERM, then the exit status (0: it stopped cleanly); -1 when it was never started.
    int stop();

private:
    LocalServerOptions options_;
    process::ListeningProcess process_;
    std::string url_;
};

}  // namespace racing::backend
