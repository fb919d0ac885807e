#pragma once
// A service program run as a child process: it is told where to listen (typically port 0 of the
// loopback, so it picks a free port) and reports the address it serves on in its first line of
// standard output, "listening HOST:PORT". stop() and the destructor end it with SIGTERM and wait.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace process {

struct ListeningProcessOptions {
  std::string description;              // "the room server": names it in errors
  std::string program;                  // path of the program
  std::vector<std::string> arguments;   // after the program's name
  std::string logFile;                  // its standard error, appended; empty: this process's
  std::vector<int> cpus;                // pin it to these processors; empty: no pinning
  std::chrono::milliseconds startTimeout{10000};
};

class ListeningProcess {
 public:
  explicit ListeningProcess(ListeningProcessOptions options);
  ~ListeningProcess();
  ListeningProcess(const ListeningProcess&) = delete;
  ListeningProcess& operator=(const ListeningProcess&) = delete;

  // Returns once the program reported its address. Throws std::runtime_error (saying where to
  // look) when it cannot be started or reports nothing in time.
  void start();
  bool running() const noexcept { return pid_ > 0; }
  const std::string& host() const noexcept { return host_; }
  std::uint16_t port() const noexcept { return port_; }
  int pid() const noexcept { return pid_; }  // -1 when not running
  // SIGTERM, then its exit status (0: it stopped cleanly); -1 when it never ran.
  int stop();

 private:
  ListeningProcessOptions options_;
  std::string host_;
  std::uint16_t port_ = 0;
  int pid_ = -1;
  int status_ = -1;
};

// A program in the folder of the running one (the build puts every program in build/bin).
std::filesystem::path besideThisProgram(const std::string& name);

}  // namespace process
