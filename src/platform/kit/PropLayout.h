#pragma once
// Where a city track's props (CityProps.h) stand: the single props as given, then the rows, whose
// props are left out where they would stand on the circuit (up to its barriers' outer face), on a
// side street, in a bridge's channel or on a prop placed before them. Sizes and gaps are drawn
// from the track's name, so a track looks the same every time.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/kit/CityProps.h"
#include "platform/kit/GroundBox.h"

namespace kit {

class TrackPath;
struct TrackData;

struct PlacedProp {
  PropKind kind = PropKind::Building;
  glm::vec3 position{0.0f};             // the middle of its foot, on the ground
  glm::vec3 forward{0.0f, 0.0f, 1.0f};  // where its front faces, horizontal
  glm::vec3 size{1.0f};

  GroundBox footprint() const { return GroundBox::facing(position, forward, {size.x, size.z}); }
};

PlacedProp placeProp(const Prop& prop, const TrackPath& path);

// The ground props keep off: the circuit, side streets and a bridge's channel.
class PropGround {
 public:
  PropGround(const TrackData& data, const TrackPath& path);
  // How far the footprint may come to the circuit's centre line (its barriers' outer face).
  float circuitClearance() const noexcept { return circuitClearance_; }
  bool clearOfRoads(const GroundBox& box) const;
  bool clearOfChannel(const GroundBox& box) const;

 private:
  struct Road {
    std::vector<glm::vec3> points;
    float clearance;
  };
  std::vector<Road> roads_;
  std::vector<GroundBox> channels_;
  float circuitClearance_ = 0.0f;
};

std::vector<PlacedProp> layOutProps(const TrackData& data, const TrackPath& path);

}  // namespace kit
