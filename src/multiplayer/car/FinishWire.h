#pragma once
// How a car's result travels: the finish event's content and the finish call's arguments. The
// older forms (an empty event, a call with the race time alone) are still read; anything that is
// not a finite, non-negative number where one belongs is refused, never cast.
#include <cstdint>
#include <optional>

#include "platform/kit/CarPositioning.h"
#include "platform/rooms/client/RoomTypes.h"

namespace multiplayer {

// A finite number of at least 0, however it travelled (a whole float comes back as an integer).
std::optional<double> plausibleNumber(const rooms::Value& value);

// Finish event content: completed (bool), moment on the server clock (int, ms), race seconds (float).
rooms::Arguments finishEventContent(const kit::FinishReport& report);

struct FinishEventReading {
  bool refused = false;
  std::optional<kit::FinishReport> report;  // none in the older, empty form
};
// The report's tie-break is left at 0: the receiver knows the sender.
FinishEventReading readFinishEvent(const rooms::Arguments& content);

// "RPCOnFinishRace" arguments: race seconds (float), then the moment on the server clock (int, ms).
rooms::Arguments finishCallArguments(float raceSeconds, std::int64_t atServerMs);

struct FinishCallReading {
  float raceSeconds = 0.0f;
  std::optional<std::int64_t> atServerMs;  // none in the older form
};
std::optional<FinishCallReading> readFinishCall(const rooms::Arguments& args);

}  // namespace multiplayer
