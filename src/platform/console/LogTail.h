#pragma once
// Every log line since the console session began, numbered, so that `log` can print what is new
// and `wait-log` can look for a line that has not been matched yet. Lines that no cursor can reach
// any more are dropped.
#include <cstddef>
#include <deque>
#include <string_view>

#include "platform/engine/Log.h"

namespace console {

class LogTail final : public engine::LogSink {
 public:
  explicit LogTail(engine::Log& log);
  LogTail(const LogTail&) = delete;
  LogTail& operator=(const LogTail&) = delete;
  ~LogTail() override;

  void write(const engine::LogEntry& entry) override;

  // The lines not yet printed by `log`; marks them printed.
  std::deque<engine::LogEntry> takeUnprinted();
  // Whether a line not yet matched contains the text; a match also consumes every line before it,
  // so a script waits for a sequence of lines in order.
  bool matchNext(std::string_view text);

 private:
  void trim();

  engine::Log& log_;
  std::deque<engine::LogEntry> lines_;
  std::size_t first_ = 0;      // number of the oldest kept line
  std::size_t printed_ = 0;    // lines before this number were printed
  std::size_t matched_ = 0;    // lines before this number were passed by wait-log
};

}  // namespace console
