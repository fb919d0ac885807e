/*
 * Turns the contacts of a step into enter, stay and exit events. First, gather flattens trigger
 * overlaps and Bullet's manifolds into samples sorted by shape ids. Then emit merges them with the
 * pairs active after the previous collection, which are in the same order, and lists the pairs
 * active now. Pairs are held as raw shape pointers, so forget must be called before a shape dies.
 */
#include "platform/physics/sim/ContactTracker.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/physics/sim/Body.h"
#include "platform/physics/sim/BulletMath.h"
#include "platform/physics/sim/World.h"
#include "platform/physics/sim/WorldImpl.h"

namespace physics::sim {
namespace {

// Orders pairs by first id, then second: (1, 9) comes before (2, 3). Both lists in emit must
// follow it.
bool before(const Shape* a1, const Shape* b1, const Shape* a2, const Shape* b2) {
  return a1->id() != a2->id() ? a1->id() < a2->id() : b1->id() < b2->id();
}

glm::vec3 velocityBeforeStep(const Shape& shape, const glm::vec3& point) {
  // A shape without a body is static, so its velocity is zero.
  return shape.body() ? shape.body()->pointVelocityBeforeStep(point) : glm::vec3(0.0f);
}

}  // namespace

struct ContactTracker::Sample {
  Shape* first;
  Shape* second;
  bool trigger;
  glm::vec3 impulse;
  ContactPoint point;
};

ContactTracker::ContactTracker() = default;
ContactTracker::~ContactTracker() = default;

void ContactTracker::collect(btDispatcher& dispatcher, const std::vector<std::pair<Shape*, Shape*>>& triggerOverlaps) {
  gather(dispatcher, triggerOverlaps);
  // Built apart from active_, which emit is still reading, and swapped in afterwards.
  std::vector<Pair> next;
  next.reserve(active_.size() + 4);
  emit(next);
  active_.swap(next);
}

void ContactTracker::forget(const Shape& shape) {
  // Erasing keeps the remaining pairs in order, and the removed ones produce no exit event.
  std::erase_if(active_, [&](const Pair& p) { return p.first == &shape || p.second == &shape; });
}

// Every manifold point and trigger overlap becomes a sample addressed to the pair's lower-id shape.
void ContactTracker::gather(btDispatcher& dispatcher, const std::vector<std::pair<Shape*, Shape*>>& triggerOverlaps) {
  samples_.clear();
  for (const auto& [a, b] : triggerOverlaps) {
    const bool swap = b->id() < a->id();
    // An overlap has no contact point; the separation of -1 makes it count as touching in emit.
    samples_.push_back({swap ? b : a, swap ? a : b, true, glm::vec3(0.0f), {glm::vec3(0.0f), glm::vec3(0.0f), -1.0f}});
  }
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject& a = *manifold->getBody0();
    const btCollisionObject& b = *manifold->getBody1();
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& p = manifold->getContactPoint(i);
      Shape* shapeA = shapeOf(a, p.m_partId0, p.m_index0);
      Shape* shapeB = shapeOf(b, p.m_partId1, p.m_index1);
      // Contacts without a known shape on both sides, or within one shape, give no event.
      if (!shapeA || !shapeB || shapeA == shapeB) continue;
      const bool swap = shapeB->id() < shapeA->id();
      // After the flip the normal points from the second shape to the first, so the impulse below
      // is the one the first shape receives.
      const float towardsFirst = swap ? -1.0f : 1.0f;  // Bullet's normal points from B to A
      const glm::vec3 normal = toGlm(p.m_normalWorldOnB) * towardsFirst;
      Sample sample{swap ? shapeB : shapeA, swap ? shapeA : shapeB, shapeA->isTrigger() || shapeB->isTrigger(),
                    normal * p.getAppliedImpulse(),
                    {(toGlm(p.getPositionWorldOnA()) + toGlm(p.getPositionWorldOnB())) * 0.5f, normal, p.getDistance()}};
      samples_.push_back(sample);
    }
  }
  // Puts all samples of a pair side by side, as emit requires; stability keeps the points of a
  // pair in Bullet's order.
  std::stable_sort(samples_.begin(), samples_.end(),
                   [](const Sample& x, const Sample& y) { return before(x.first, x.second, y.first, y.second); });
}

// Walks the sorted samples and the sorted active pairs together. A pair enters when some point
// penetrates (triggers: when the shapes overlap), stays while Bullet keeps any point (a little
// beyond touching; triggers: while they overlap), and exits after.
void ContactTracker::emit(std::vector<Pair>& next) {
  events_.clear();
  points_.clear();
  std::size_t pair = 0;
  std::size_t s = 0;
  while (s < samples_.size() || pair < active_.size()) {
    // The active pair sorts before the next sample, so it has no samples left. With (1, 2) and (3,
    // 4) active and samples for (3, 4) alone, (1, 2) exits and (3, 4) stays.
    const bool pairFirst = s == samples_.size() ||
                           (pair < active_.size() && before(active_[pair].first, active_[pair].second,
                                                            samples_[s].first, samples_[s].second));
    if (pairFirst) {
      const Pair& gone = active_[pair++];
      events_.push_back({gone.trigger ? ContactKind::Trigger : ContactKind::Collision, ContactPhase::Exit, gone.first,
                         gone.second, {}, {}, 0, 0});
      continue;
    }
    const std::size_t begin = s;
    bool touching = false;
    glm::vec3 impulse(0.0f);
    // One pair may have several points; their impulses add up, and one touching point is enough.
    while (s < samples_.size() && samples_[s].first == samples_[begin].first &&
           samples_[s].second == samples_[begin].second) {
      touching = touching || samples_[s].point.separation <= 0.0f;
      impulse += samples_[s].impulse;
      ++s;
    }
    const Sample& head = samples_[begin];
    const bool known = pair < active_.size() && active_[pair].first == head.first && active_[pair].second == head.second;
    if (known) ++pair;
    // A new pair at separation 0.01 is neither reported nor remembered, while an active one at
    // that distance stays.
    if (!known && !touching) continue;
    // The relative velocity is the second shape's minus the first's, taken at the pair's first
    // point. Points are referred to by index because points_ may still grow and move.
    ContactEvent event{head.trigger ? ContactKind::Trigger : ContactKind::Collision,
                       known ? ContactPhase::Stay : ContactPhase::Enter,
                       head.first,
                       head.second,
                       impulse,
                       velocityBeforeStep(*head.second, head.point.point) - velocityBeforeStep(*head.first, head.point.point),
                       points_.size(),
                       0};
    // Points are stored for entering collisions alone; other events keep a count of zero.
    if (!head.trigger && event.phase == ContactPhase::Enter) {
      for (std::size_t i = begin; i < s; ++i) points_.push_back(samples_[i].point);
      event.pointCount = s - begin;
    }
    events_.push_back(event);
    // Pushed in sample order, which keeps the list sorted for the next merge.
    next.push_back({head.first, head.second, head.trigger});
  }
}

}  // namespace physics::sim
