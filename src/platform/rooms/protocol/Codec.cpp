/*
 * Translates between message structs and MessagePack bytes, driven by each message's type number
 * and fields() list. Encoding visits the variant and packs the number followed by the fields.
 * Decoding checks the size, unpacks one value under the limits, then uses the leading number to
 * pick the variant alternative and fill it. A Decoder keeps its zone between calls, so one
 * instance must not decode on two threads at once.
 */
#include "platform/rooms/protocol/Codec.h"

#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/MsgPackIo.h"

namespace rooms {
namespace {

template <class Message>
void encodeMessage(const Message& message, std::vector<std::uint8_t>& out) {
  out.clear();
  io::ByteSink sink{&out};
  io::Packer packer(sink);
  auto fields = Message::fields(message);
  // The array length counts the type number too: a JoinRoom with two fields becomes three
  // elements, 6, name and rejoinToken.
  packer.pack_array(static_cast<std::uint32_t>(1 + std::tuple_size_v<decltype(fields)>));
  packer.pack_uint8(static_cast<std::uint8_t>(Message::type));
  std::apply([&](const auto&... field) { (io::put(packer, field), ...); }, fields);
}

// Emplaces the alternative of `Variant` whose message number is `type` and reads its fields.
template <class Variant, std::size_t... I>
DecodeStatus readAlternative(std::uint64_t type, const msgpack::object_array& array, Variant& out,
                             const io::ReadContext& context, std::index_sequence<I...>) {
  DecodeStatus status = DecodeStatus::UnknownType;
  // Tried for each alternative in turn until one returns true. A matching number ends the search
  // even when the field count is wrong, which gives BadField rather than UnknownType.
  auto tryOne = [&]<std::size_t N>() {
    using Message = std::variant_alternative_t<N, Variant>;
    if (type != static_cast<std::uint64_t>(Message::type)) return false;
    if (array.size != 1 + io::fieldCount<Message>()) {
      status = DecodeStatus::BadField;
      return true;
    }
    // Emplacing comes before reading, so when a field throws, the caller's variant already holds a
    // partly filled message; use it only after Ok.
    auto& message = out.template emplace<N>();
    io::getFields(array.ptr + 1, message, context);
    status = DecodeStatus::Ok;
    return true;
  };
  (tryOne.template operator()<I>() || ...);
  return status;
}

// Answering true tells msgpack to reference strings and binaries in the input buffer instead of
// copying them into the zone, so the input must outlive the unpacked objects.
bool referenceInput(msgpack::type::object_type, std::size_t, void*) { return true; }

}  // namespace

DecodeLimits clientMessageLimits() {
  // The last two numbers are the elements per array or map and the nesting depth.
  return {limits::MaxClientMessageBytes, limits::MaxStringBytes, 64, 4};
}

DecodeLimits serverMessageLimits() {
  return {limits::MaxServerMessageBytes, limits::MaxStringBytes, 1 << 16, 8};
}

const char* toString(DecodeStatus status) {
  switch (status) {
    case DecodeStatus::Ok: return "ok";
    case DecodeStatus::TooLarge: return "too large";
    case DecodeStatus::Malformed: return "malformed";
    case DecodeStatus::UnknownType: return "unknown message type";
    case DecodeStatus::BadField: return "bad field";
  }
  return "?";
}

void encode(const ClientMessage& message, std::vector<std::uint8_t>& out) {
  std::visit([&](const auto& m) { encodeMessage(m, out); }, message);
}

void encode(const ServerMessage& message, std::vector<std::uint8_t>& out) {
  std::visit([&](const auto& m) { encodeMessage(m, out); }, message);
}

struct Decoder::Impl {
  DecodeLimits limits;
  msgpack::zone zone;
  msgpack::unpack_limit unpackLimit;

  template <class Variant>
  DecodeStatus decode(std::span<const std::uint8_t> bytes, Variant& out) {
    if (bytes.size() > limits.maxBytes) return DecodeStatus::TooLarge;
    // Frees what the previous call unpacked while letting the zone be used again.
    zone.clear();
    msgpack::object root;
    std::size_t offset = 0;
    try {
      root = msgpack::unpack(zone, reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset,
                             referenceInput, nullptr, unpackLimit);
    } catch (const msgpack::unpack_error&) {
      return DecodeStatus::Malformed;
    }
    // Bytes left after the first value mean the input holds more than one message.
    if (offset != bytes.size()) return DecodeStatus::Malformed;
    if (root.type != msgpack::type::ARRAY || root.via.array.size == 0 ||
        root.via.array.ptr[0].type != msgpack::type::POSITIVE_INTEGER) {
      return DecodeStatus::UnknownType;
    }
    try {
      return readAlternative(root.via.array.ptr[0].via.u64, root.via.array, out, io::ReadContext{limits.maxString},
                             std::make_index_sequence<std::variant_size_v<Variant>>{});
    } catch (const io::BadField&) {
      return DecodeStatus::BadField;
    }
  }
};

// Arrays and maps share one element limit, binaries are capped at the stream payload size, and
// extension types get a limit of 0.
Decoder::Decoder(const DecodeLimits& limits)
    : impl_(new Impl{limits, msgpack::zone{},
                     msgpack::unpack_limit(limits.maxContainer, limits.maxContainer, limits.maxString,
                                           limits::MaxStreamPayloadBytes, 0, limits.maxDepth)}) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Decoder::~Decoder() = default;

DecodeStatus Decoder::decode(std::span<const std::uint8_t> bytes, ClientMessage& out) {
  return impl_->decode(bytes, out);
}

DecodeStatus Decoder::decode(std::span<const std::uint8_t> bytes, ServerMessage& out) {
  return impl_->decode(bytes, out);
}

}  // namespace rooms
