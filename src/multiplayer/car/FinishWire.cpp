#include "multiplayer/car/FinishWire.h"

#include <cmath>

#include "multiplayer/protocol/RoomReading.h"

namespace multiplayer {
namespace {

// Milliseconds travel as whole numbers; a fraction or a value past 64 bits is not a moment.
std::optional<std::int64_t> moment(const rooms::Value& value) {
  const std::optional<double> ms = plausibleNumber(value);
  if (!ms || *ms != std::floor(*ms) || *ms >= 9.2e18) return std::nullopt;
  return static_cast<std::int64_t>(*ms);
}

// A race time past a day is no race time (and would not fit a float's range at the far end).
std::optional<float> raceSeconds(const rooms::Value& value) {
  const std::optional<double> seconds = plausibleNumber(value);
  if (!seconds || *seconds > 86400.0) return std::nullopt;
  return static_cast<float>(*seconds);
}

}  // namespace

std::optional<double> plausibleNumber(const rooms::Value& value) {
  const std::optional<double> number = numberValue(value);
  if (!number || !std::isfinite(*number) || *number < 0.0) return std::nullopt;
  return number;
}

rooms::Arguments finishEventContent(const kit::FinishReport& report) {
  return {report.completed, report.atMs, static_cast<double>(report.raceSeconds)};
}

FinishEventReading readFinishEvent(const rooms::Arguments& content) {
  if (content.empty()) return {};
  const bool* completed = content.size() >= 3 ? std::get_if<bool>(&content[0]) : nullptr;
  const std::optional<std::int64_t> at = completed ? moment(content[1]) : std::nullopt;
  const std::optional<float> seconds = at ? raceSeconds(content[2]) : std::nullopt;
  if (!seconds) return {true, std::nullopt};
  return {false, kit::FinishReport{*completed, *at, *seconds, 0}};
}

rooms::Arguments finishCallArguments(float raceSeconds, std::int64_t atServerMs) {
  return {static_cast<double>(raceSeconds), atServerMs};
}

std::optional<FinishCallReading> readFinishCall(const rooms::Arguments& args) {
  const std::optional<float> seconds = args.empty() ? std::nullopt : raceSeconds(args[0]);
  if (!seconds) return std::nullopt;
  FinishCallReading reading{*seconds, std::nullopt};
  if (args.size() < 2) return reading;
  reading.atServerMs = moment(args[1]);
  if (!reading.atServerMs) return std::nullopt;
  return reading;
}

}  // namespace multiplayer
