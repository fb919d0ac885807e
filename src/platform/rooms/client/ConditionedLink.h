#pragma once
// A datagram relay inside the client between its transport and one server, so the network condition applies
// to every datagram in both directions below the transport's own reliability. With no condition set, each
// datagram passes straight through within the same service call.
#include <enet/enet.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rooms/client/ShapedQueue.h"

namespace rooms {

class ConditionedLink {
 public:
  // `transport` is the client transport's own address; nothing else may send through the link.
  // Returns null (and sets `error`) when the sockets cannot be opened.
  static std::unique_ptr<ConditionedLink> open(const ENetAddress& remote, const ENetAddress& transport,
                                               std::string& error);
  ~ConditionedLink();
  ConditionedLink(const ConditionedLink&) = delete;
  ConditionedLink& operator=(const ConditionedLink&) = delete;

  const ENetAddress& localAddress() const { return innerAddress_; }  // where the client's transport sends
  void setCondition(const NetworkCondition& condition);
  std::uint64_t droppedCount() const { return toServer_.droppedCount() + fromServer_.droppedCount(); }
  void pumpFromServer(std::int64_t nowMs);  // server -> client transport
  void pumpToServer(std::int64_t nowMs);    // client transport -> server

 private:
  ConditionedLink(ENetSocket inner, ENetSocket outer, const ENetAddress& innerAddress, const ENetAddress& remote,
                  const ENetAddress& transport);
  void drain(ENetSocket from, ShapedQueue& queue, std::int64_t nowMs, bool fromServer);

  ENetSocket inner_;
  ENetSocket outer_;
  ENetAddress innerAddress_;
  ENetAddress remote_;
  ENetAddress transport_;
  ShapedQueue toServer_;
  ShapedQueue fromServer_;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace rooms
