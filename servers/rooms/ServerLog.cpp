/*
 * Supplies the sink a log starts with: a line goes to standard error behind a UTC time and a level
 * word.
 */
#include "servers/rooms/ServerLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace rooms::server {
namespace {

const char* levelName(Level level) {
  switch (level) {
    case Level::Info: return "INFO";
    case Level::Warning: return "WARN";
    case Level::Error: return "ERROR";
  }
  return "?";
}

void writeToStandardError(Level level, std::string_view line) {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  // The view need not end in a zero byte, so its length is passed as the precision, which must be
  // an int.
  std::fprintf(stderr, "%s %s %.*s\n", stamp, levelName(level), static_cast<int>(line.size()), line.data());
}

}  // namespace

ServerLog::ServerLog() : sink_(writeToStandardError) {}

}  // namespace rooms::server
