#pragma once
// The client's UDP transport: one ENet host, a peer and a conditioned link per target server. While regions are
// pinged there are several targets; once one is chosen the others are dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/rooms/client/RoomTypes.h"

namespace rooms {

class Transport {
 public:
  struct Handler {
    std::function<void(int target)> connected;
    std::function<void(int target)> disconnected;
    std::function<void(int target, int channel, std::span<const std::uint8_t>)> received;
  };

  Transport();
  ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  // Starts connecting to every target. Returns an error text, or empty on success.
  std::string start(const std::vector<RegionAddress>& targets, const NetworkCondition& condition, std::int64_t nowMs);
  bool active() const;
  void service(std::int64_t nowMs, const Handler& handler);
  // Keeps only `target`; the others disconnect quietly.
  void choose(int target);
  int chosen() const { return chosen_; }
  bool send(std::span<const std::uint8_t> bytes, bool reliable);
  void disconnect();  // graceful: the disconnected handler follows
  void close();       // at once, without notice
  int roundTripMs() const;
  void setCondition(const NetworkCondition& condition);
  std::uint64_t droppedDatagrams() const;  // by the network condition

 private:
  struct Target;
  struct Host;
  std::unique_ptr<Host> host_;
  std::vector<std::unique_ptr<Target>> targets_;
  int chosen_ = -1;
  std::uint64_t dropped_ = 0;  // by the network condition, over every target so far
};

}  // namespace rooms
