#pragma once
// The circuit of the loaded race scene, on the track's root object: its data and centre line, for
// positioning, the AI drivers and car resets.
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/kit/TrackData.h"
#include "platform/kit/TrackPath.h"

namespace engine {
class Engine;
}

namespace kit {

class Track : public engine::Behaviour {
 public:
  Track() = default;
  explicit Track(TrackData data);

  const TrackData& data() const noexcept { return *data_; }
  const TrackPath& path() const noexcept { return *path_; }
  float halfWidth() const noexcept { return data_->roadWidth * 0.5f; }

  // The first active track of the loaded scenes, or nullptr.
  static Track* find(engine::Engine& engine);

 private:
  std::shared_ptr<const TrackData> data_;
  std::shared_ptr<const TrackPath> path_;
};

}  // namespace kit
