/*
 * Delivers each log line to the attached sinks in the order they were added. The built-in capture
 * is attached by the constructor, so it receives every line first and keeps the latest ones for
 * searching and counting.
 */
#include "platform/engine/Log.h"

#include <algorithm>

namespace engine {

std::string_view levelName(LogLevel level) noexcept {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void ConsoleLogSink::write(const LogEntry& entry) {
  const std::string_view level = levelName(entry.level);
  // A string_view need not end in a null character, so its length is passed as the precision.
  std::fprintf(stream_, "%.*s: %s\n", static_cast<int>(level.size()), level.data(), entry.text.c_str());
  std::fflush(stream_);
}

void LogCapture::write(const LogEntry& entry) {
  // Without this return, a limit of 0 would pop from an empty deque below.
  if (limit_ == 0) return;
  if (entries_.size() == limit_) entries_.pop_front();
  entries_.push_back(entry);
}

bool LogCapture::contains(std::string_view text) const noexcept {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

bool LogCapture::contains(LogLevel level, std::string_view text) const noexcept {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(text) != std::string::npos;
  });
}

std::size_t LogCapture::count(LogLevel level) const noexcept {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

Log::Log() { sinks_.push_back(&capture_); }

void Log::write(LogLevel level, std::string text) {
  const LogEntry entry{level, std::move(text)};
  for (LogSink* sink : sinks_) sink->write(entry);
}

void Log::addSink(LogSink& sink) {
  // Adding a sink twice has no effect, so no line is delivered to it twice.
  if (std::find(sinks_.begin(), sinks_.end(), &sink) == sinks_.end()) sinks_.push_back(&sink);
}

void Log::removeSink(LogSink& sink) noexcept {
  if (&sink == &capture_) return;
  sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), &sink), sinks_.end());
}

}  // namespace engine
