#pragma once
// MessagePack encoding and strict decoding of the room protocol's messages.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/rooms/protocol/Messages.h"

namespace rooms {

struct DecodeLimits {
  std::size_t maxBytes;      // the whole message
  std::size_t maxString;     // any string or key
  std::size_t maxContainer;  // elements of any array or map
  std::size_t maxDepth;      // nesting of arrays and maps
};

DecodeLimits clientMessageLimits();  // what the server accepts from a client
DecodeLimits serverMessageLimits();  // what a client accepts from the server

enum class DecodeStatus {
  Ok,
  TooLarge,     // more bytes than allowed
  Malformed,    // not one well-formed MessagePack value, or a size beyond the limits
  UnknownType,  // not an array headed by a known message number of this direction
  BadField,     // a field missing, extra, of the wrong type or out of range
};
const char* toString(DecodeStatus status);

// Replaces the contents of `out` with the encoded message.
void encode(const ClientMessage& message, std::vector<std::uint8_t>& out);
void encode(const ServerMessage& message, std::vector<std::uint8_t>& out);

// Decodes one message per call. Reuses its memory between calls; a decoded Payload points into `bytes`.
class Decoder {
 public:
  explicit Decoder(const DecodeLimits& limits);
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  DecodeStatus decode(std::span<const std::uint8_t> bytes, ClientMessage& out);
  DecodeStatus decode(std::span<const std::uint8_t> bytes, ServerMessage& out);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rooms
