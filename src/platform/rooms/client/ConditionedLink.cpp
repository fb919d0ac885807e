/*
 * Relays UDP datagrams between the client's transport and one server through two sockets: one
 * bound to loopback, facing the transport, and one facing the server. Each direction has its own
 * ShapedQueue, and a pump call first drains the receiving socket into that queue, then sends
 * whatever is due out of the other socket. Both directions share one receive buffer, which is
 * overwritten by each datagram read.
 */
#include "platform/rooms/client/ConditionedLink.h"

namespace rooms {
namespace {

// Any failure up to non-blocking mode closes the socket and yields ENET_SOCKET_NULL, so the caller
// has one value to test.
ENetSocket openSocket(const ENetAddress& bindTo) {
  ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  if (socket == ENET_SOCKET_NULL) return socket;
  // Non-blocking mode is mandatory because drain() reads until nothing is left; a blocking socket
  // would stall the frame there.
  if (enet_socket_bind(socket, &bindTo) != 0 || enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1) != 0) {
    enet_socket_destroy(socket);
    return ENET_SOCKET_NULL;
  }
  // The buffer sizes are only a request, so their results are not checked.
  enet_socket_set_option(socket, ENET_SOCKOPT_RCVBUF, 256 * 1024);
  enet_socket_set_option(socket, ENET_SOCKOPT_SNDBUF, 256 * 1024);
  return socket;
}

bool sameAddress(const ENetAddress& a, const ENetAddress& b) { return a.host == b.host && a.port == b.port; }

}  // namespace

std::unique_ptr<ConditionedLink> ConditionedLink::open(const ENetAddress& remote, const ENetAddress& transport,
                                                       std::string& error) {
  // The port stays 0, which lets the system pick a free one when the socket is bound.
  ENetAddress loopback{};
  enet_address_set_host_ip(&loopback, "127.0.0.1");
  ENetSocket inner = openSocket(loopback);
  ENetAddress any{};
  any.host = ENET_HOST_ANY;
  ENetSocket outer = openSocket(any);
  ENetAddress innerAddress{};
  // The port picked at bind time has to be read back, since the transport needs it to reach the
  // link.
  if (inner == ENET_SOCKET_NULL || outer == ENET_SOCKET_NULL || enet_socket_get_address(inner, &innerAddress) != 0) {
    if (inner != ENET_SOCKET_NULL) enet_socket_destroy(inner);
    if (outer != ENET_SOCKET_NULL) enet_socket_destroy(outer);
    error = "cannot open the client's UDP sockets";
    return nullptr;
  }
  innerAddress.host = loopback.host;
  return std::unique_ptr<ConditionedLink>(new ConditionedLink(inner, outer, innerAddress, remote, transport));
}

ConditionedLink::ConditionedLink(ENetSocket inner, ENetSocket outer, const ENetAddress& innerAddress,
                                 const ENetAddress& remote, const ENetAddress& transport)
    : inner_(inner),
      outer_(outer),
      innerAddress_(innerAddress),
      remote_(remote),
      transport_(transport),
      buffer_(ENET_PROTOCOL_MAXIMUM_MTU) {}

ConditionedLink::~ConditionedLink() {
  enet_socket_destroy(inner_);
  enet_socket_destroy(outer_);
}

void ConditionedLink::setCondition(const NetworkCondition& condition) {
  toServer_.setCondition(condition);
  // The other direction draws from its own sequence, so the two do not mirror each other.
  NetworkCondition back = condition;
  // Unsigned arithmetic wraps here by design; a seed of 0 becomes 1442695040888963407, so a zero
  // seed also differs between directions.
  back.seed = condition.seed * 6364136223846793005ULL + 1442695040888963407ULL;
  fromServer_.setCondition(back);
}

void ConditionedLink::drain(ENetSocket from, ShapedQueue& queue, std::int64_t nowMs, bool fromServer) {
  for (;;) {
    ENetAddress sender{};
    ENetBuffer buffer{buffer_.data(), buffer_.size()};
    int length = enet_socket_receive(from, &sender, &buffer, 1);
    // Zero means nothing is waiting and a negative value is an error; both end this pass, and the
    // next pump tries again.
    if (length <= 0) return;
    if (!sameAddress(sender, fromServer ? remote_ : transport_)) continue;  // strangers do not pass
    queue.push({buffer_.data(), static_cast<std::size_t>(length)}, nowMs);
  }
}

void ConditionedLink::pumpFromServer(std::int64_t nowMs) {
  drain(outer_, fromServer_, nowMs, true);
  fromServer_.popDue(nowMs, [&](std::span<const std::uint8_t> datagram) {
    // ENetBuffer has no const form, hence the cast; sending only reads the bytes.
    ENetBuffer buffer{const_cast<std::uint8_t*>(datagram.data()), datagram.size()};
    enet_socket_send(inner_, &transport_, &buffer, 1);
  });
}

void ConditionedLink::pumpToServer(std::int64_t nowMs) {
  drain(inner_, toServer_, nowMs, false);
  toServer_.popDue(nowMs, [&](std::span<const std::uint8_t> datagram) {
    ENetBuffer buffer{const_cast<std::uint8_t*>(datagram.data()), datagram.size()};
    enet_socket_send(outer_, &remote_, &buffer, 1);
  });
}

}  // namespace rooms
