#pragma once
// Streams its object's world position and rotation: the owner's copy writes them, every other
// copy is placed where the owner's stood. Disabled, the owner sends no placement and a copy keeps
// its own. Observed by the object's network view.
//
// Stream form: a bool (a placement follows), then the position (3 floats) and rotation (x, y, z, w).
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/rooms/views/StreamObserver.h"

namespace rooms::views {

class NetworkTransformSync final : public engine::Component, public StreamObserver {
 public:
  void writeStream(StreamWriter& stream) override;
  void readStream(StreamReader& stream, const StreamInfo& info) override;

  using Placement = std::function<void(const glm::vec3& position, const glm::quat& rotation, const StreamInfo& info)>;
  // On a copy: each placement read goes to `placement` instead of onto the transform (a behaviour
  // that smooths the copy's motion places it itself). Empty: back to placing the transform.
  void placeThrough(Placement placement) { placement_ = std::move(placement); }

 private:
  Placement placement_;
};

}  // namespace rooms::views
