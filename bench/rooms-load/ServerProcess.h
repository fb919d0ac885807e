#pragma once
// Starts racing-rooms (found beside this program) on a free loopback port and stops it with SIGTERM.
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

namespace rooms::load {

class ServerProcess {
 public:
  // `cpu` >= 0 pins the server to that processor; its log goes to `logFile` (empty: discarded).
  // Returns an error text, or nothing once it listens.
  std::optional<std::string> start(int cpu, const std::string& logFile);
  ~ServerProcess();
  const std::string& host() const { return host_; }
  std::uint16_t port() const { return port_; }
  int stop();  // the server's exit status

 private:
  pid_t pid_ = -1;
  std::string host_;
  std::uint16_t port_ = 0;
};

}  // namespace rooms::load
