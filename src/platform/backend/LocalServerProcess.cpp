#include "platform/backend/LocalServerProcess.h"

#include <httplib.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace racing::backend {
namespace {

// Reads the first line the server prints, waiting at most `timeout` in all.
std::string firstLine(int fd, std::chrono::milliseconds timeout) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + timeout;
    char c = 0;
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd wait{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0 || ::read(fd, &c, 1) != 1) {
            break;
        }
        line += c;
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

}  // namespace

LocalServerProcess::LocalServerProcess(LocalServerOptions options) : options_(std::move(options)) {}

LocalServerProcess::~LocalServerProcess() { stop(); }

void LocalServerProcess::start() {
    std::vector<std::string> args = {options_.program, "--listen", "127.0.0.1:0", "--database",
                                     "sqlite:" + options_.databasePath, "--outbox", options_.outboxFolder};
    args.insert(args.end(), options_.extraArgs.begin(), options_.extraArgs.end());
    // Everything the child needs is made before fork: between fork and exec a child of a
    // threaded program may only make plain system calls (no allocation).
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : options_.cpus) {
        CPU_SET(cpu, &set);
    }
    const char* logFile = options_.logFile.empty() ? nullptr : options_.logFile.c_str();
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe for the accounts server");
    }
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("cannot start " + options_.program);
    }
    if (pid_ == 0) {
        // A parent that dies without stopping the server (killed, crashed) still stops it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) {
            _exit(127);
        }
        if (CPU_COUNT(&set) > 0) {
            sched_setaffinity(0, sizeof set, &set);
        }
        dup2(out[1], STDOUT_FILENO);
        if (logFile != nullptr) {
            const int log = ::open(logFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (log >= 0) {
                dup2(log, STDERR_FILENO);
            }
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    ::close(out[1]);
    const std::string line = firstLine(out[0], options_.startTimeout);
    ::close(out[0]);
    const std::string where = options_.logFile.empty() ? "" : " (see " + options_.logFile + ")";
    if (line.rfind("listening ", 0) != 0) {
        stop();
        throw std::runtime_error("the accounts server did not start" + where);
    }
    url_ = "http://" + line.substr(10);
    httplib::Client client(url_);
    const auto health = client.Get("/health");
    if (!health || health->status != 200) {
        stop();
        throw std::runtime_error("the accounts server is not healthy" + where);
    }
}

int LocalServerProcess::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = -1;
    }
    return status_;
}

}  // namespace racing::backend
