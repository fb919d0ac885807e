#pragma once
// A real room server on a free loopback port in the test process, and the devices that play on it:
// each an engine of its own with a room client and network instantiation. The test's loop steps
// everything: one step lets the server handle what arrived (waiting at most a millisecond), then
// runs one 1/60 s frame on every device, whose network objects service its client.
//
// The server and the clients keep the harness's time, which advances by one frame a step, so that
// what travels over the network (rates, delays, lags, server times) agrees with the engines' game
// time. The server's clock runs ahead of the clients' by a fixed amount, for time sync to find.
//
// The newest engine is the thread's current one; game code that reaches the current engine
// belongs on the device added last.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rooms/client/RoomClient.h"
#include "platform/rooms/views/NetworkObjects.h"
#include "servers/rooms/RoomServer.h"

namespace rooms::test {

struct Device {
  std::string nickname;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<RoomClient> client;
  views::NetworkObjects* objects = nullptr;
};

// The device's actor number in its room; 0 outside a room.
inline int actorOf(const Device& device) {
  const Player* local = device.client->localPlayer();
  return local ? local->actorNumber : 0;
}

class RoomsHarness {
 public:
  static constexpr const char* Region = "test";
  static constexpr float FrameSeconds = 1.0f / 60.0f;

  // Starts the server; `error()` tells why it did not.
  RoomsHarness();
  ~RoomsHarness();
  RoomsHarness(const RoomsHarness&) = delete;
  RoomsHarness& operator=(const RoomsHarness&) = delete;

  const std::string& error() const { return error_; }
  // The clients' clock: milliseconds of the frames stepped so far.
  std::int64_t nowMs() const { return steps_ * 1000 / 60; }
  rooms::ClockMs clock() const { return [this] { return nowMs(); }; }
  server::RoomServer& server() { return *server_; }
  // A client's settings for this server, with tickets for the player of `nickname`.
  ClientSettings clientSettings(const std::string& nickname) const;

  // A device with its own engine; `finder` gives its network templates.
  Device& addDevice(const std::string& nickname, views::NetworkObjects::TemplateFinder finder);
  // Adds a device whose engine the caller made (it becomes the device's, and is stepped with the others).
  Device& adoptDevice(const std::string& nickname, std::unique_ptr<engine::Engine> engine,
                      views::NetworkObjects::TemplateFinder finder);

  // Runs after the devices in every step (an engine the harness does not own).
  void alsoStep(std::function<void()> stepper) { steppers_.push_back(std::move(stepper)); }

  void step();
  void steps(int count);
  // Steps until `done` holds or the budget is spent; returns whether it held.
  bool stepUntil(const std::function<bool()>& done, int maxSteps = 3000);

  // Connects the device (if it is not) and creates or joins `room`; false when it did not get in.
  bool enterRoom(Device& device, const std::string& room, const RoomOptions& options = {});
  // Enters `room` and leaves it for good: the actor number it took is used up.
  bool passThrough(Device& device, const std::string& room);

  std::vector<std::string> serverLog;
  // Further regions every device made from now on knows beside the harness's own (servers the
  // test runs and steps itself).
  std::vector<RegionAddress> extraRegions;

 private:
  std::unique_ptr<server::RoomServer> server_;
  std::vector<std::unique_ptr<Device>> devices_;
  std::vector<std::function<void()>> steppers_;
  std::string error_;
  std::int64_t steps_ = 0;
};

}  // namespace rooms::test
