// The scenery traffic of a city track, run by the timetable behaviour: police cars and taxis drive
// the first traffic loop in the first wave and the last loop in the second (the same loop on a
// track with one), and pedestrians walk every pedestrian path, setting out every 25 seconds (on the
// desert track its own walkers use the paths). The templates are inactive objects of the scene,
// made for its loops and paths.
#include "arcade/animation/CharacterMovement.h"
#include "arcade/traffic/AutoModeTaxi.h"
#include "content/city-race/DesertWalkers.h"
#include "content/city-race/arcade/ArcadeParts.h"
#include "content/city-race/arcade/LoopPathMotion.h"
#include "content/city-race/arcade/PathWalker.h"
#include "content/city-race/arcade/TrafficLooks.h"
#include "platform/engine/Engine.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace cityrace::arcadeparts {
namespace {

using Loop = std::vector<engine::Transform*>;

engine::Ref<engine::SceneObject> pathVehicle(engine::Engine& engine, engine::SceneObject& templates,
                                             const std::string& name, TrafficLook look, const Loop& loop) {
  engine::SceneObject& vehicle = buildTrafficVehicle(engine, &templates.transform(), name, look, true);
  vehicle.setLayer(trafficLayer);
  auto& hull = vehicle.addComponent<physics::BoxCollider>();
  hull.size = {TrafficSize::width, TrafficSize::height, TrafficSize::length};
  hull.center = {0.0f, 0.5f * TrafficSize::height, 0.0f};
  auto& motion = vehicle.addComponent<LoopPathMotion>();
  for (engine::Transform* point : loop) motion.points.emplace_back(*point);
  return vehicle.ref();
}

constexpr float walkingPace = 1.4f;  // metres per second, before a walker's path sets its pace

// Four walkers (the hiker twice), each walking its spawn point's path in its lifetime.
void addPedestrians(engine::Engine& engine, const kit::BuiltTrack& built, engine::SceneObject& templates,
                    engine::SceneObject& traffic, arcade::AutoModeTaxi& timetable) {
  engine::SceneObject& spawns = engine.createObject("Pedestrians", &traffic.transform());
  for (const std::vector<engine::Transform*>& path : built.pedestrianPaths) {
    if (path.size() < 2) continue;
    engine::SceneObject& spawn = engine.createObject("Spawn " + std::to_string(timetable.spwanPoints.size()), &spawns.transform());
    spawn.transform().setPosition(path[0]->position());
    spawn.transform().lookAt(path[1]->position());
    auto& walkway = spawn.addComponent<PedestrianPath>();
    for (engine::Transform* point : path) walkway.points.emplace_back(*point);
    timetable.spwanPoints.emplace_back(spawn.transform());
  }
  if (timetable.spwanPoints.empty()) return;
  const auto& names = walkerTemplateNames();
  for (int i = 0; i < arcade::AutoModeTaxi::pedestrianTemplates; ++i) {
    engine::SceneObject* walker = kit::TemplateLibrary::find(names[static_cast<std::size_t>(i) % names.size()]);
    if (walker == nullptr) continue;
    engine::SceneObject& copy = engine.instantiate(*walker, &templates.transform());
    if (auto* movement = copy.getComponent<arcade::CharacterMovement>()) movement->_speed = walkingPace;
    copy.addComponent<PathWalker>();
    timetable.HumanBodyTemplate.emplace_back(copy);
  }
}

}  // namespace

void placeTraffic(engine::Engine& engine, const kit::BuiltTrack& built) {
  if (built.trafficLoops.empty() && built.pedestrianPaths.empty()) return;
  physics::Physics::ignoreLayerCollision(trafficLayer, kit::KitLayers::cars, true);
  engine::SceneObject& traffic = engine.createObject("Traffic", &built.root->transform());
  traffic.setActive(false);  // the timetable wakes with its templates in place
  engine::SceneObject& templates = engine.createObject("Templates", &traffic.transform());
  templates.setActive(false);
  engine::SceneObject& cars = engine.createObject("Cars", &traffic.transform());
  auto& timetable = traffic.addComponent<arcade::AutoModeTaxi>();
  timetable.Parent = cars.transform();
  if (!built.trafficLoops.empty()) {
    const Loop& first = built.trafficLoops.front();
    const Loop& last = built.trafficLoops.back();
    timetable.PoliceAnimation = pathVehicle(engine, templates, "PoliceAnimation", TrafficLook::Police, first);
    timetable.TaxiAnimation = pathVehicle(engine, templates, "TaxiAnimation", TrafficLook::Taxi, first);
    timetable.PoliceAnimationForward = pathVehicle(engine, templates, "PoliceAnimationForward", TrafficLook::Police, last);
    timetable.TaxiAnimationForward = pathVehicle(engine, templates, "TaxiAnimationForward", TrafficLook::Taxi, last);
  }
  if (built.style != kit::CityStyle::Desert) addPedestrians(engine, built, templates, traffic, timetable);
  traffic.setActive(true);
}

}  // namespace cityrace::arcadeparts
