#pragma once

#include <string>
#include <vector>

namespace racing::load {

// A racing-backend process on a temporary SQLite file and a free loopback port, optionally pinned
// to some CPUs; stopped with SIGTERM when the object goes.
class OwnServer {
public:
    OwnServer(const std::string& program, const std::vector<int>& cpus, const std::vector<std::string>& extraArgs);
    ~OwnServer();
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    const std::string& url() const { return url_; }
    const std::string& folder() const { return folder_; }
    // Exit status after SIGTERM (0 means it stopped cleanly); -1 while running.
    int stop();

private:
    std::string folder_;
    std::string url_;
    int pid_ = -1;
    int status_ = -1;
};

}  // namespace racing::load
