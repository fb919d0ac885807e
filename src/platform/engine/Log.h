#pragma once
// The engine's log: info, warning and error lines delivered to sinks. The console sink prints
// "info: ..." style lines; the capture keeps recent lines for tests and the automation console.
#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view levelName(LogLevel level) noexcept;

struct LogEntry {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const LogEntry& entry) = 0;
};

class ConsoleLogSink final : public LogSink {
 public:
  explicit ConsoleLogSink(std::FILE* stream = stderr) noexcept : stream_(stream) {}
  void write(const LogEntry& entry) override;

 private:
  std::FILE* stream_;
};

// Keeps the most recent entries (oldest dropped first past the limit).
class LogCapture final : public LogSink {
 public:
  explicit LogCapture(std::size_t limit = 10000) noexcept : limit_(limit) {}
  void write(const LogEntry& entry) override;

  const std::deque<LogEntry>& entries() const noexcept { return entries_; }
  // Whether a line of the level (any level when omitted) contains the text.
  bool contains(std::string_view text) const noexcept;
  bool contains(LogLevel level, std::string_view text) const noexcept;
  std::size_t count(LogLevel level) const noexcept;
  void clear() noexcept { entries_.clear(); }

 private:
  std::size_t limit_;
  std::deque<LogEntry> entries_;
};

class Log {
 public:
  Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void write(LogLevel level, std::string text);
  void info(std::string text) { write(LogLevel::Info, std::move(text)); }
  void warning(std::string text) { write(LogLevel::Warning, std::move(text)); }
  void error(std::string text) { write(LogLevel::Error, std::move(text)); }

  // Sinks are not owned; remove a sink before it dies.
  void addSink(LogSink& sink);
  void removeSink(LogSink& sink) noexcept;
  // Always attached.
  LogCapture& capture() noexcept { return capture_; }

 private:
  LogCapture capture_;
  std::vector<LogSink*> sinks_;
};

}  // namespace engine
