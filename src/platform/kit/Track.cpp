/*
 * Builds the centre line once from the track data and finds the active track.
 */
#include "platform/kit/Track.h"

#include "platform/engine/Engine.h"

namespace kit {

// data_ is declared before path_, so it is filled when the path is computed.
Track::Track(TrackData data)
    : data_(std::make_shared<const TrackData>(std::move(data))),
      path_(std::make_shared<const TrackPath>(data_->path())) {}

Track* Track::find(engine::Engine& engine) {
  for (Track* track : engine.findObjectsOfType<Track>()) {
    // A default-constructed Track has no data for data() and path() to dereference.
    if (track->data_ && track->isActiveAndEnabled()) return track;
  }
  return nullptr;
}

}  // namespace kit
