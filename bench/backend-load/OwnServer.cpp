/*
 * Starts a server as a child process in its own temporary folder and learns its address from the
 * first line it prints. The constructor returns only once that line has arrived, so url is usable
 * at once. stop ends the child and keeps its status, and the destructor stops it before deleting
 * the folder.
 */
#include "OwnServer.h"

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace racing::load {

OwnServer::OwnServer(const std::string& program, const std::vector<int>& cpus,
                     const std::vector<std::string>& extraArgs) {
    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char pattern[] = "/tmp/racing-backend-load.XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    folder_ = pattern;
    std::vector<std::string> args = {program, "--listen", "127.0.0.1:0", "--database",
                                     "sqlite:" + folder_ + "/accounts.sqlite", "--outbox", folder_ + "/outbox"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());

    int out[2];
    if (pipe(out) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("cannot start " + program);
    }
    if (pid_ == 0) {
        // Set in the child before execv, because the affinity carries over to the new program and
        // leaves the parent's own unchanged.
        if (!cpus.empty()) {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (int cpu : cpus) {
                CPU_SET(cpu, &set);
            }
            sched_setaffinity(0, sizeof set, &set);
        }
        dup2(out[1], STDOUT_FILENO);
        const std::string log = folder_ + "/server.log";
        std::freopen(log.c_str(), "w", stderr);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (auto& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the parent's exit handlers and buffered
        // output, which fork copied.
        _exit(127);
    }
    // With the parent's write end closed, a child that dies early gives end of file, so fgets
    // returns instead of waiting forever.
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[256] = {};
    const bool got = std::fgets(line, sizeof line, lines) != nullptr;
    std::fclose(lines);
    std::string text = got ? line : "";
    if (text.rfind("listening ", 0) != 0) {
        // The destructor does not run when a constructor throws, so the child is ended here. The
        // folder stays, which keeps the log named in the message.
        stop();
        throw std::runtime_error("the server did not start (see " + folder_ + "/server.log)");
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    // The prefix "listening " is 10 characters long, so the rest of the line is the host and port.
    url_ = "http://" + text.substr(10);
}

// A second call finds no pid and returns the stored status. A child killed by a signal gives 128
// plus its number, so SIGKILL (9) gives 137.
int OwnServer::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = -1;
    }
    return status_;
}

OwnServer::~OwnServer() {
    stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace racing::load
