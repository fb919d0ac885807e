#pragma once
// Turns the narrowphase's contact manifolds into enter, stay and exit events per pair of shapes.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/sim/Types.h"

class btDispatcher;

namespace physics::sim {

class Shape;
struct ContactEvent;

class ContactTracker {
 public:
  ContactTracker();
  ~ContactTracker();

  // Solid contacts come from the manifolds, triggers from the overlap list.
  void collect(btDispatcher& dispatcher, const std::vector<std::pair<Shape*, Shape*>>& triggerOverlaps);
  void forget(const Shape& shape);  // drops its pairs without an exit

  const std::vector<ContactEvent>& events() const { return events_; }
  const std::vector<ContactPoint>& points() const { return points_; }

 private:
  struct Pair {
    Shape* first;
    Shape* second;
    bool trigger;
  };
  struct Sample;  // one manifold point, seen from the pair's first shape

  void gather(btDispatcher& dispatcher, const std::vector<std::pair<Shape*, Shape*>>& triggerOverlaps);
  void emit(std::vector<Pair>& next);

  std::vector<Pair> active_;  // ordered by (first id, second id)
  std::vector<Sample> samples_;
  std::vector<ContactEvent> events_;
  std::vector<ContactPoint> points_;
};

}  // namespace physics::sim
