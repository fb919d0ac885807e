/*
 * Prints the live state of the traffic as text, one line per object, without changing anything.
 * The handler looks its objects up in the scene at each call, so a race lacking one kind of
 * traffic just prints fewer lines. For walkers it also measures the distance to the path from
 * world positions, independently of the walker's own count.
 */
#include "content/city-race/arcade/TrafficCommands.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <ostream>

#include <glm/geometric.hpp>

#include "arcade/traffic/AutoModeTaxi.h"
#include "arcade/traffic/SelfDrive.h"
#include "content/city-race/arcade/LoopPathMotion.h"
#include "content/city-race/arcade/PathWalker.h"
#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"

namespace cityrace {
namespace {

using console::Arguments;
using console::Outcome;
using console::Session;

// The shortest way from a point to the straight pieces of a walker's path.
float offPath(glm::vec3 point, const PedestrianPath& path) {
  // Stays at the largest float when no two neighbouring points are present.
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < path.points.size(); ++i) {
    if (!path.points[i - 1] || !path.points[i]) continue;
    const glm::vec3 a = path.points[i - 1]->position();
    const glm::vec3 b = path.points[i]->position();
    // The share of the piece at which the point's perpendicular falls. From a = (0,0,0) to b =
    // (10,0,0), the point (4,0,3) gives 40 / 100 = 0.4 and lies 3 m off. A point at x = 12 gives
    // 1.2, which the clamp brings back to b. Two equal points would divide by zero, so they count
    // as the place a.
    const float along = glm::dot(b - a, b - a) > 0.0f ? glm::dot(point - a, b - a) / glm::dot(b - a, b - a) : 0.0f;
    nearest = std::min(nearest, glm::distance(point, a + std::clamp(along, 0.0f, 1.0f) * (b - a)));
  }
  return nearest;
}

Outcome printTraffic(Session& session, Arguments) {
  engine::Engine& engine = session.engine();
  std::ostream& out = session.out();
  // Shared by all the lines below; snprintf cuts a longer text, such as one with a long spawn
  // name, to fit.
  char line[160];
  if (const auto* selfDrive = engine.findObjectOfType<arcade::SelfDrive>()) {
    std::snprintf(line, sizeof line, "self-driving waypoint=%d/%d reversing=%d", selfDrive->currentNodeIndex(),
                  selfDrive->nodeCount(), selfDrive->isReversing() ? 1 : 0);
    out << line << '\n';
  }
  if (const auto* timetable = engine.findObjectOfType<arcade::AutoModeTaxi>()) {
    for (std::size_t i = 0; i < timetable->Clone.size(); ++i) {
      const engine::SceneObject* car = timetable->Clone[i].get();
      // An entry without an object or a motion still prints, with zeros, so the printed number
      // stays its index in the list.
      const auto* motion = car != nullptr ? car->getComponent<LoopPathMotion>() : nullptr;
      std::snprintf(line, sizeof line, "traffic-car %zu out=%d travelled=%.0f rounds=%d", i,
                    car != nullptr && car->activeSelf() ? 1 : 0, motion != nullptr ? motion->travelled() : 0.0f,
                    motion != nullptr ? motion->rounds() : 0);
      out << line << '\n';
    }
  }
  for (const PathWalker* walker : engine.findObjectsOfType<PathWalker>()) {
    const engine::Transform* spawn = walker->transform().parent();
    const auto* path = spawn != nullptr ? spawn->sceneObject().getComponent<PedestrianPath>() : nullptr;
    // The path belongs to the walker's parent, so a walker kept under any other object is left
    // out.
    if (path == nullptr) continue;
    std::snprintf(line, sizeof line, "walker \"%s\" walked=%.1f path=%.1f off-path=%.2f",
                  spawn->sceneObject().name().c_str(), walker->walked(), path->length(),
                  offPath(walker->transform().position(), *path));
    out << line << '\n';
  }
  return Outcome::ok();
}

}  // namespace

void addTrafficCommands(console::CommandRegistry& registry) {
  registry.add({"traffic", "",
                "print the self-driving car's waypoint, each timetable car's metres and rounds and each walker's "
                "metres along its path",
                0, 0, printTraffic});
}

}  // namespace cityrace
