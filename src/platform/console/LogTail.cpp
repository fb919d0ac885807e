/*
 * Buffers log entries as a sink of the engine's log, from construction to destruction, for two
 * independent cursors. The cursors are absolute line numbers, so a line's place in the buffer is
 * its number minus first_.
 */
#include "platform/console/LogTail.h"

#include <algorithm>

namespace console {

LogTail::LogTail(engine::Log& log) : log_(log) { log_.addSink(*this); }

LogTail::~LogTail() { log_.removeSink(*this); }

void LogTail::write(const engine::LogEntry& entry) { lines_.push_back(entry); }

std::deque<engine::LogEntry> LogTail::takeUnprinted() {
  std::deque<engine::LogEntry> unprinted(lines_.begin() + static_cast<std::ptrdiff_t>(printed_ - first_), lines_.end());
  printed_ = first_ + lines_.size();
  trim();
  return unprinted;
}

bool LogTail::matchNext(std::string_view text) {
  for (std::size_t n = matched_; n < first_ + lines_.size(); ++n) {
    if (lines_[n - first_].text.find(text) != std::string::npos) {
      matched_ = n + 1;
      trim();
      return true;
    }
  }
  // A miss leaves matched_ alone, so the next poll scans the same lines again.
  return false;
}

void LogTail::trim() {
  const std::size_t keepFrom = std::min(printed_, matched_);
  while (first_ < keepFrom) {
    lines_.pop_front();
    ++first_;
  }
}

}  // namespace console
