/*
 * Runs one ENet client connection to a loopback port: the constructor only begins the connect,
 * service() turns events into flags and stored packets, and send() encodes a message and passes it
 * to sendBytes(). The connect completes and packets are collected only inside service(), so it
 * must be called repeatedly.
 */
#include "tests/rooms-server/RawPeer.h"

#include <enet/enet.h>

#include "platform/rooms/protocol/ProtocolVersion.h"

namespace rooms::test {

struct RawPeer::Host {
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  ~Host() {
    if (host) enet_host_destroy(host);
  }
};

RawPeer::RawPeer(std::uint16_t port) : host_(std::make_unique<Host>()) {
  enet_initialize();
  host_->host = enet_host_create(nullptr, 1, ChannelCount, 0, 0);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = port;
  host_->peer = enet_host_connect(host_->host, &address, ChannelCount, 0);
}

// Defaulted here, where Host is complete, because unique_ptr needs the full type to delete it.
RawPeer::~RawPeer() = default;

void RawPeer::service() {
  ENetEvent event;
  while (enet_host_service(host_->host, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: connected_ = true; break;
      case ENET_EVENT_TYPE_DISCONNECT: disconnected_ = true; break;
      case ENET_EVENT_TYPE_RECEIVE:
        // The bytes are copied out because destroying the packet frees them.
        packets_.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
}

void RawPeer::send(const ClientMessage& message, bool reliable) {
  std::vector<std::uint8_t> bytes;
  encode(message, bytes);
  sendBytes(bytes, reliable ? ReliableChannel : StreamChannel);
}

void RawPeer::sendBytes(std::span<const std::uint8_t> bytes, int channel) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), channel == ReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0);
  enet_peer_send(host_->peer, static_cast<enet_uint8>(channel), packet);
  // Sends now instead of at the next service().
  enet_host_flush(host_->host);
}

}  // namespace rooms::test
