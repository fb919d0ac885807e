/*
 * Drives one ENet connection to the server on the loopback address, without a room client around
 * it. Messages are encoded, sealed once a cipher exists, and handed to ENet as frames; callers can
 * enter at any of these three stages. Received packets are stored as bytes and decoded only when a
 * test asks for a type. The caller must keep servicing the peer: that is what completes the
 * connection, takes in the welcome and so switches both directions to sealed frames.
 */
#include "tests/rooms-server/RawPeer.h"

#include <enet/enet.h>

#include "platform/rooms/protocol/ProtocolVersion.h"
#include "platform/tickets/KeyText.h"

namespace rooms::test {

struct RawPeer::Host {
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  // ENet frees a host's peers together with the host, so the peer needs no release of its own.
  ~Host() {
    if (host) enet_host_destroy(host);
  }
};

RawPeer::RawPeer(std::uint16_t port, const char* localHost) : host_(std::make_unique<Host>()) {
  enet_initialize();
  ENetAddress local{};
  enet_address_set_host_ip(&local, localHost);
  host_->host = enet_host_create(&local, 1, ChannelCount, 0, 0);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = port;
  // This only starts the handshake; the connected flag is set later, when servicing sees the
  // connect event.
  host_->peer = enet_host_connect(host_->host, &address, ChannelCount, 0);
}

// Defined here because Host is complete only in this file, and the unique_ptr needs that to delete
// it.
RawPeer::~RawPeer() = default;

std::string RawPeer::sessionKey() const { return tickets::publicKeyText(exchange_.publicKey); }

void RawPeer::hello(const std::string& ticket, const std::string& nickname) {
  const auto* text = reinterpret_cast<const std::uint8_t*>(ticket.data());
  send(Hello{ProtocolVersion, "racing", "1.0", nickname, Payload{{text, ticket.size()}}});
}

void RawPeer::service() {
  ENetEvent event;
  Decoder decoder(serverMessageLimits());
  ServerMessage message;
  std::vector<std::uint8_t> opened;
  // A timeout of zero never blocks; the loop takes what has arrived and returns.
  while (enet_host_service(host_->host, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: connected_ = true; break;
      case ENET_EVENT_TYPE_DISCONNECT: disconnected_ = true; break;
      case ENET_EVENT_TYPE_RECEIVE: {
        std::span<const std::uint8_t> bytes{event.packet->data, event.packet->dataLength};
        if (cipher_) {
          if (cipher_->open(event.channelID, bytes, opened)) {
            packets_.push_back(opened);
          } else {
            ++unopened_;
            packets_.emplace_back(bytes.begin(), bytes.end());  // a goodbye in clear decodes; the rest does not
          }
        } else {
          packets_.emplace_back(bytes.begin(), bytes.end());
          // The welcome itself comes in clear. The keys derived from it apply from the next packet
          // on, even one handled in this same loop.
          if (decoder.decode(bytes, message) == DecodeStatus::Ok && std::holds_alternative<Welcome>(message)) {
            if (auto keys = clientSessionKeys(exchange_, std::get<Welcome>(message).serverKey.bytes)) cipher_.emplace(*keys);
          }
        }
        // ENet leaves a received packet to the receiver. The span points into it, so the bytes
        // have been copied before this.
        enet_packet_destroy(event.packet);
        break;
      }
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
  std::vector<std::uint8_t> frame(bytes.begin(), bytes.end());
  if (cipher_) cipher_->seal(channel, bytes, frame);
  sendFrame(frame, channel);
}

void RawPeer::sendFrame(std::span<const std::uint8_t> frame, int channel) {
  // The frame must not be a view of lastFrame_ itself, because assign would overwrite what it
  // reads; replaying tests pass a copy.
  lastFrame_.assign(frame.begin(), frame.end());
  ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), channel == ReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0);
  enet_peer_send(host_->peer, static_cast<enet_uint8>(channel), packet);
  // Sends at once, without waiting for the next service call.
  enet_host_flush(host_->host);
}

}  // namespace rooms::test
