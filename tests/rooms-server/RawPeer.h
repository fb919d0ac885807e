#pragma once
// A connection that speaks the protocol by hand, to send the server what a well-behaved client never would.
// After hello() and the welcome, it seals what it sends and opens what it gets, like the room client.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/rooms/protocol/Codec.h"
#include "platform/rooms/protocol/SessionCipher.h"

namespace rooms::test {

class RawPeer {
 public:
  explicit RawPeer(std::uint16_t port, const char* localHost = "127.0.0.1");
  ~RawPeer();

  void service();
  bool connected() const { return connected_; }
  bool disconnected() const { return disconnected_; }
  // This connection's key for the ticket, as key text.
  std::string sessionKey() const;
  // Says hello with `ticket`; the welcome then switches to sealed frames.
  void hello(const std::string& ticket, const std::string& nickname = "raw");
  bool sealed() const { return cipher_.has_value(); }
  void send(const ClientMessage& message, bool reliable = true);
  // Sealed once keys are agreed, as the message would be.
  void sendBytes(std::span<const std::uint8_t> bytes, int channel);
  // Exactly these bytes, unsealed: a forged or replayed frame.
  void sendFrame(std::span<const std::uint8_t> frame, int channel);
  const std::vector<std::uint8_t>& lastFrame() const { return lastFrame_; }
  std::uint64_t unopened() const { return unopened_; }  // received frames that failed to open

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
  ExchangeKeyPair exchange_ = ExchangeKeyPair::generate();
  std::optional<SessionCipher> cipher_;
  std::vector<std::uint8_t> lastFrame_;
  std::uint64_t unopened_ = 0;
  std::vector<std::vector<std::uint8_t>> packets_;  // opened
};

}  // namespace rooms::test
