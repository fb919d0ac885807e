#pragma once
// A connection that speaks the protocol by hand, to send the server what a well-behaved client never would.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/rooms/protocol/Codec.h"

namespace rooms::test {

class RawPeer {
 public:
  explicit RawPeer(std::uint16_t port);
  ~RawPeer();

  void service();
  bool connected() const { return connected_; }
  bool disconnected() const { return disconnected_; }
  void send(const ClientMessage& message, bool reliable = true);
  void sendBytes(std::span<const std::uint8_t> bytes, int channel);

  // Every received message of type M, in arrival order.
  template <class M>
  std::vector<M> received() const {
    std::vector<M> found;
    Decoder decoder(serverMessageLimits());
    ServerMessage message;
    for (const auto& packet : packets_) {
      if (decoder.decode(packet, message) == DecodeStatus::Ok && std::holds_alternative<M>(message)) {
        found.push_back(std::get<M>(message));
      }
    }
    return found;
  }

 private:
  struct Host;
  std::unique_ptr<Host> host_;
  bool connected_ = false;
  bool disconnected_ = false;
  std::vector<std::vector<std::uint8_t>> packets_;
};

}  // namespace rooms::test
