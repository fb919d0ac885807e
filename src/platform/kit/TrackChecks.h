#pragma once
// The checks a track's data must pass once its centre line is known (the rules are listed in
// TrackData.h); a failure is a DataError naming the file and the entry.
#include <string>

namespace kit {

class TrackPath;
struct TrackData;

void checkTrack(const TrackData& track, const TrackPath& path, const std::string& source);

}  // namespace kit
