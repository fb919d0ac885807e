// Cost of the physics layer in a race: cars on wheels driving laps of an oval with walls, lap
// triggers and car-to-car contacts, stepped at the engine's 0.02 s fixed step. The drivers are a
// few lines of steering towards the centre line, so nearly all the time is the physics world
// (scene sync, simulation, wheels, write-back, contact calls). Prints whether every car stayed on
// the road and upright. Last line:
//   sim_seconds_per_second=<x> us_per_step=<y> cars=<n> on_track=<k> laps=<min laps of any car>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include <CLI/CLI.hpp>
#include <glm/geometric.hpp>

#include "bench/physics/OvalTrack.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace {

constexpr float kStep = 0.02f;

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Counts the cars that cross the start line.
struct LapGate : engine::Behaviour {
  int crossings = 0;
  void onTriggerEnter(engine::Collider& other) override { crossings += other.name() == "Collider" ? 1 : 0; }
};

// Counts the times a car runs into something solid.
struct Bumps : engine::Behaviour {
  int* count = nullptr;
  void onCollisionEnter(const engine::Collision& /*collision*/) override { ++*count; }
};

struct Car {
  physics::Rigidbody* body;
  physics::WheelCollider* wheels[4];
  float lane;
  float cruise;
};

Car buildCar(engine::Engine& engine, const bench::OvalTrack& track, int index, int* bumps) {
  const float s = -8.0f * static_cast<float>(index / 2);
  const float lane = index % 2 == 0 ? -3.0f : 3.0f;
  engine::SceneObject& root = engine.createObject("Car");
  root.setActive(false);
  root.transform().setPosition(track.centreAt(s) + glm::vec3(lane, 0.6f, 0.0f));
  physics::Rigidbody& body = root.addComponent<physics::Rigidbody>();
  body.setMass(1200.0f);
  body.setCenterOfMass({0.0f, 0.05f, 0.0f});
  body.setDrag(0.05f);
  root.addComponent<Bumps>().count = bumps;
  engine::SceneObject& hull = engine.createObject("Hull", &root.transform());
  auto& box = hull.addComponent<physics::BoxCollider>();
  box.size = {1.8f, 0.6f, 4.0f};
  box.center = {0.0f, 0.35f, 0.0f};
  engine::SceneObject& sensor = engine.createObject("Collider", &root.transform());
  auto& trigger = sensor.addComponent<physics::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = {2.0f, 1.0f, 4.2f};  // reaches down to the road, as a car-sized trigger does
  Car car{&body, {}, lane, 38.0f - 1.5f * static_cast<float>(index)};
  const glm::vec3 mounts[4] = {{-0.8f, 0.0f, 1.4f}, {0.8f, 0.0f, 1.4f}, {-0.8f, 0.0f, -1.4f}, {0.8f, 0.0f, -1.4f}};
  for (int w = 0; w < 4; ++w) {
    engine::SceneObject& wheel = engine.createObject("Wheel", &root.transform());
    wheel.transform().setLocalPosition(mounts[w]);
    car.wheels[w] = &wheel.addComponent<physics::WheelCollider>();
    car.wheels[w]->radius = 0.35f;
    car.wheels[w]->forceAppPointDistance = 0.3f;
  }
  root.setActive(true);
  return car;
}

// Pure pursuit of a point 18 m ahead on the car's lane, with speed held near its cruise on the
// straights and near what the tyres can hold in the bends.
void drive(const Car& car, const bench::OvalTrack& track) {
  const engine::Transform& t = car.body->transform();
  const float s = track.progressOf(t.position());
  const glm::vec3 now = glm::normalize(track.centreAt(s + 1.0f) - track.centreAt(s));
  const glm::vec3 later = glm::normalize(track.centreAt(s + 41.0f) - track.centreAt(s + 40.0f));
  const float cruise = glm::dot(now, later) > 0.98f ? car.cruise : std::sqrt(0.75f * 9.81f * track.radius);
  const glm::vec3 ahead = track.centreAt(s + 18.0f);
  const glm::vec3 beside = track.centreAt(s + 18.5f) - ahead;
  const glm::vec3 target = ahead + glm::normalize(glm::vec3(beside.z, 0.0f, -beside.x)) * car.lane;
  const glm::vec3 local = t.inverseTransformDirection(target - t.position());
  const float steer = std::clamp(glm::degrees(std::atan2(local.x, local.z)), -30.0f, 30.0f);
  const float speed = glm::dot(car.body->velocity(), t.forward());
  const float motor = std::clamp((cruise - speed) * 120.0f, -400.0f, 600.0f);
  for (int w = 0; w < 4; ++w) {
    car.wheels[w]->motorTorque = w >= 2 ? std::max(motor, 0.0f) : 0.0f;
    car.wheels[w]->brakeTorque = motor < 0.0f ? -motor * 2.0f : 0.0f;
  }
  car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = steer;
}

bool onTrack(const Car& car, const bench::OvalTrack& track) {
  const engine::Transform& t = car.body->transform();
  const glm::vec3 p = t.position();
  const glm::vec3 centre = track.centreAt(track.progressOf(p));
  return t.up().y > 0.8f && p.y > -1.0f && p.y < 3.0f && glm::length(glm::vec3(p.x - centre.x, 0.0f, p.z - centre.z)) < track.halfWidth;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Times the physics layer with cars lapping an oval track."};
  int cars = 8;
  float seconds = 120.0f;
  app.add_option("--cars", cars, "cars on the track")->check(CLI::Range(1, 24));
  app.add_option("--seconds", seconds, "simulated seconds")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  engine::Engine engine(engine::EngineOptions{1u, {}, "bench", false});
  physics::PhysicsWorld world(engine);
  const bench::OvalTrack track;
  engine::SceneObject& road = engine.createObject("Road");
  road.addComponent<physics::MeshCollider>().sharedMesh = track.roadMesh();
  for (const float offset : {-track.halfWidth, track.halfWidth}) {
    engine::SceneObject& wall = engine.createObject("Wall");
    wall.addComponent<physics::MeshCollider>().sharedMesh = track.wallMesh(offset, 1.5f);
  }
  engine::SceneObject& line = engine.createObject("LapCollider");
  line.transform().setPosition(track.centreAt(20.0f));
  auto& lineBox = line.addComponent<physics::BoxCollider>();
  lineBox.isTrigger = true;
  lineBox.size = {2.0f * track.halfWidth, 4.0f, 1.0f};
  LapGate& gate = line.addComponent<LapGate>();

  std::vector<Car> field;
  int bumps = 0;
  for (int i = 0; i < cars; ++i) field.push_back(buildCar(engine, track, i, &bumps));

  const int steps = static_cast<int>(seconds / kStep);
  const double start = cpuSeconds();
  for (int i = 0; i < steps; ++i) {
    for (const Car& car : field) drive(car, track);
    world.step(kStep);
  }
  const double spent = cpuSeconds() - start;

  int stayed = 0;
  for (const Car& car : field) stayed += onTrack(car, track) ? 1 : 0;
  std::printf("steps=%d cpu_seconds=%.3f lap_gate_entries=%d bumps=%d\n", steps, spent, gate.crossings, bumps);
  std::printf("sim_seconds_per_second=%.1f us_per_step=%.1f cars=%d on_track=%d laps=%d\n",
              static_cast<double>(seconds) / spent, 1e6 * spent / steps, cars, stayed, gate.crossings / cars);
  return stayed == cars ? 0 : 1;
}
