/*
 * Starts a program with fork and exec, learns from the first line of its output where it serves,
 * and later ends it with SIGTERM. start() gives the child a pipe as standard output and blocks on
 * the other end until a line, end of file or the deadline. pid_ holds the state: positive while a
 * child is still to be stopped and reaped, -1 otherwise, so start() can follow stop().
 */
#include "platform/process/ListeningProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <stdexcept>

namespace process {
namespace {

// Reads the first line the program prints, waiting at most `timeout` in all.
std::string firstLine(int fd, std::chrono::milliseconds timeout) {
  std::string line;
  const auto end = std::chrono::steady_clock::now() + timeout;
  char c = 0;
  while (line.empty() || line.back() != '\n') {
    // The time left is worked out again for each byte, so slow output cannot stretch the total. It
    // must be positive, because poll takes a negative timeout as no limit.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd wait{fd, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0 || ::read(fd, &c, 1) != 1) break;
    line += c;
  }
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

// "listening HOST:PORT" into its parts; false for anything else.
bool parseListening(const std::string& line, std::string& host, std::uint16_t& port) {
  const std::string prefix = "listening ";
  // The last colon splits the line, so a host with colons stays whole: "listening [::1]:8080"
  // gives "[::1]" and 8080.
  const std::size_t colon = line.rfind(':');
  if (line.rfind(prefix, 0) != 0 || colon == std::string::npos || colon <= prefix.size()) return false;
  const char* first = line.data() + colon + 1;
  const char* last = line.data() + line.size();
  unsigned value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || value == 0 || value > 65535) return false;
  host = line.substr(prefix.size(), colon - prefix.size());
  port = static_cast<std::uint16_t>(value);
  return true;
}

}  // namespace

ListeningProcess::ListeningProcess(ListeningProcessOptions options) : options_(std::move(options)) {}

ListeningProcess::~ListeningProcess() { stop(); }

void ListeningProcess::start() {
  if (running()) return;
  std::vector<std::string> args{options_.program};
  args.insert(args.end(), options_.arguments.begin(), options_.arguments.end());
  // Everything the child needs is made before fork: between fork and exec a child of a threaded
  // program may only make plain system calls (no allocation).
  std::vector<char*> argv;
  // argv points into the strings of args, so args must be complete before this loop and unchanged
  // until execv.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int cpu : options_.cpus) CPU_SET(cpu, &set);
  const char* logFile = options_.logFile.empty() ? nullptr : options_.logFile.c_str();
  const std::string where = options_.logFile.empty() ? "" : " (see " + options_.logFile + ")";
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for " + options_.description);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) {
    ::close(out[0]);
    ::close(out[1]);
    throw std::runtime_error("cannot start " + options_.program);
  }
  if (pid_ == 0) {
    // A parent that dies without stopping the program (killed, crashed) still stops it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no signal would come; a changed parent id
    // reveals that case.
    if (getppid() != parent) _exit(127);
    if (CPU_COUNT(&set) > 0) sched_setaffinity(0, sizeof set, &set);
    dup2(out[1], STDOUT_FILENO);
    if (logFile != nullptr) {
      const int log = ::open(logFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
      if (log >= 0) dup2(log, STDERR_FILENO);
    }
    // execv returns only on failure. _exit then skips the exit handlers and stream buffers copied
    // from the parent, and the closed pipe ends the parent's wait.
    execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(out[1]);
  const std::string line = firstLine(out[0], options_.startTimeout);
  ::close(out[0]);
  if (!parseListening(line, host_, port_)) {
    // Reaps the child and resets pid_ before the throw, so a failed start leaves running() false.
    stop();
    throw std::runtime_error(options_.description + " (" + options_.program + ") did not start" + where);
  }
}

int ListeningProcess::stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Death by a signal is reported the way shells do it: SIGTERM, 15, gives 143.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    pid_ = -1;
  }
  return status_;
}

std::filesystem::path besideThisProgram(const std::string& name) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(name) : self.parent_path() / name;
}

}  // namespace process
