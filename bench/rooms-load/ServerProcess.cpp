/*
 * Runs the server as a child process and learns its address from the first line it prints. start
 * forks, connects the child's standard output to a pipe and waits for that line; stop terminates
 * and reaps the child, and the destructor calls it too.
 */
#include "bench/rooms-load/ServerProcess.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace rooms::load {

std::optional<std::string> ServerProcess::start(int cpu, const std::string& logFile) {
  std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "racing-rooms").string();
  if (access(program.c_str(), X_OK) != 0) return "cannot find " + program + "; pass --server HOST:PORT";
  int out[2];
  if (pipe(out) != 0) return std::string("cannot create a pipe: ") + std::strerror(errno);
  pid_ = fork();
  if (pid_ < 0) return std::string("cannot fork: ") + std::strerror(errno);
  if (pid_ == 0) {
    if (cpu >= 0) {
      cpu_set_t set;
      CPU_ZERO(&set);
      CPU_SET(cpu, &set);
      // Zero means the calling process, here the child; the pinning survives exec.
      sched_setaffinity(0, sizeof set, &set);
    }
    int log = open(logFile.empty() ? "/dev/null" : logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) dup2(log, STDERR_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--stats-every", "3600", "--busy-poll",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // Without this the parent would hold the pipe open itself, and fgets would never see the end if
  // the child died silently.
  close(out[1]);
  FILE* lines = fdopen(out[0], "r");
  char line[256] = {};
  bool got = lines && std::fgets(line, sizeof line, lines);
  if (lines) std::fclose(lines);
  char host[128] = {};
  unsigned port = 0;
  if (!got || std::sscanf(line, "listening %127[^:]:%u", host, &port) != 2) {
    stop();
    return "racing-rooms did not report its address";
  }
  host_ = host;
  port_ = static_cast<std::uint16_t>(port);
  return std::nullopt;
}

int ServerProcess::stop() {
  // After a stop pid_ is -1, so stopping again does nothing.
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  // Death by signal 15 gives 143, as in a shell.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

ServerProcess::~ServerProcess() { stop(); }

}  // namespace rooms::load
