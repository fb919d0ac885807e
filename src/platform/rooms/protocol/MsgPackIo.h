/*
 * Maps C++ fields to MessagePack and back through two overload sets, put and get, one overload per
 * field type. Structs with a fields() list go through the Record templates, which unfold the tuple
 * and call put or get on each member, so a new message needs no code here unless it brings a new
 * field type. Reading is strict: a wrong type, a wrong element count or an exceeded limit throws
 * BadField, and there are no default values for missing fields. ReadContext carries the one limit
 * that the caller chooses.
 */
#pragma once
// Field-level MessagePack writing and strict reading shared by the message codec and the stream buffers.
// Internal to the protocol library: it brings in msgpack, so only its .cpp files include it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <msgpack.hpp>

#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/Messages.h"

namespace rooms::io {

// The stream type msgpack's packer writes to; it needs only this write method. It appends, so
// bytes already in the vector, such as a header, stay in place.
struct ByteSink {
  // Not owned; the vector has to outlive the packer.
  std::vector<std::uint8_t>* out;
  void write(const char* data, std::size_t size) {
    auto bytes = reinterpret_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  }
};
using Packer = msgpack::packer<ByteSink>;

// Thrown by the readers below and turned into DecodeStatus::BadField by the decoder.
struct BadField {};

// Picks out the types with a fields() list, so that the templates below do not compete with the
// overloads for strings, vectors and vectors of numbers.
template <class T>
concept Record = requires(const T& t) { T::fields(t); };

// ---- writing ----

inline void put(Packer& p, bool v) { v ? p.pack_true() : p.pack_false(); }
inline void put(Packer& p, int v) { p.pack_int32(v); }
// The packer chooses the shortest encoding for the value, so the width of the C++ type is not
// visible on the wire and readers must check the range.
inline void put(Packer& p, std::int64_t v) { p.pack_int64(v); }
inline void put(Packer& p, std::uint8_t v) { p.pack_uint8(v); }
// Always as a float 32: the packer's own pack_float writes a whole number as an integer, and one of 2^63 or
// more as an unsigned integer that no reader takes back as a float.
inline void put(Packer& p, float v) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  // Marker byte 0xca, then the bits from the highest byte down. 1.0f is 0x3f800000 and becomes ca
  // 3f 80 00 00.
  const char bytes[5] = {static_cast<char>(0xca), static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                         static_cast<char>(bits >> 8), static_cast<char>(bits)};
  p.pack_bin_body(bytes, sizeof bytes);  // raw bytes, despite the name
}
inline void put(Packer& p, const std::string& v) {
  p.pack_str(static_cast<std::uint32_t>(v.size()));
  p.pack_str_body(v.data(), static_cast<std::uint32_t>(v.size()));
}
// Nil stands for absent, so the field still takes its place in the array and the positions after
// it do not shift.
inline void put(Packer& p, const std::optional<bool>& v) {
  if (v) {
    put(p, *v);
  } else {
    p.pack_nil();
  }
}
inline void put(Packer& p, const Payload& v) {
  p.pack_bin(static_cast<std::uint32_t>(v.bytes.size()));
  p.pack_bin_body(reinterpret_cast<const char*>(v.bytes.data()), static_cast<std::uint32_t>(v.bytes.size()));
}
inline void put(Packer& p, const Vector3& v) {
  p.pack_array(3);
  put(p, v.x), put(p, v.y), put(p, v.z);
}
inline void put(Packer& p, const Rotation& v) {
  p.pack_array(4);
  put(p, v.x), put(p, v.y), put(p, v.z), put(p, v.w);
}
void put(Packer& p, const Value& v);
void put(Packer& p, const Properties& v);
void put(Packer& p, const Arguments& v);
void put(Packer& p, const std::vector<std::string>& v);
void put(Packer& p, const std::vector<std::uint8_t>& v);

template <Record T>
void put(Packer& p, const T& record);

template <Record T>
void put(Packer& p, const std::vector<T>& list) {
  p.pack_array(static_cast<std::uint32_t>(list.size()));
  for (const auto& item : list) put(p, item);
}

// Writes the fields alone, as one array; a record has no type number of its own. A record may
// contain a vector of records, as RoomJoined does, so this template and the one above call each
// other.
template <Record T>
void put(Packer& p, const T& record) {
  auto fields = T::fields(record);
  p.pack_array(static_cast<std::uint32_t>(std::tuple_size_v<decltype(fields)>));
  // The comma fold runs strictly left to right, which is what puts the fields on the wire in the
  // order of the list.
  std::apply([&](const auto&... field) { (put(p, field), ...); }, fields);
}

// ---- reading ----

struct ReadContext {
  // Applies to strings in fields, arguments and property values; property keys have their own
  // limit, MaxKeyBytes.
  std::size_t maxString;
};

std::int64_t readInteger(const msgpack::object& o, std::int64_t low, std::int64_t high);
double readNumber(const msgpack::object& o);
std::string readString(const msgpack::object& o, std::size_t maxBytes);
const msgpack::object_array& readArray(const msgpack::object& o, std::size_t expected);

inline void get(const msgpack::object& o, bool& v, const ReadContext&) {
  // No conversion from numbers: 0 and 1 are refused.
  if (o.type != msgpack::type::BOOLEAN) throw BadField{};
  v = o.via.boolean;
}
inline void get(const msgpack::object& o, int& v, const ReadContext&) {
  // The range check comes first, so the cast cannot change the value.
  v = static_cast<int>(readInteger(o, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline void get(const msgpack::object& o, std::int64_t& v, const ReadContext&) {
  v = readInteger(o, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}
inline void get(const msgpack::object& o, std::uint8_t& v, const ReadContext&) {
  v = static_cast<std::uint8_t>(readInteger(o, 0, 255));
}
inline void get(const msgpack::object& o, float& v, const ReadContext&) {
  double d = readNumber(o);
  // Refuses NaN, infinities and values like 1e300 that a float cannot hold, so coordinates read
  // here are finite. Whole numbers sent as integers are accepted.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) throw BadField{};
  v = static_cast<float>(d);
}
inline void get(const msgpack::object& o, std::string& v, const ReadContext& c) { v = readString(o, c.maxString); }
inline void get(const msgpack::object& o, std::optional<bool>& v, const ReadContext& c) {
  if (o.type == msgpack::type::NIL) {
    v.reset();
    return;
  }
  bool b = false;
  get(o, b, c);
  v = b;
}
inline void get(const msgpack::object& o, Payload& v, const ReadContext&) {
  if (o.type != msgpack::type::BIN || o.via.bin.size > limits::MaxStreamPayloadBytes) throw BadField{};
  // Copies nothing: the span points into the memory behind the unpacked object and dangles once
  // that is freed.
  v.bytes = {reinterpret_cast<const std::uint8_t*>(o.via.bin.ptr), o.via.bin.size};
}
inline void get(const msgpack::object& o, Vector3& v, const ReadContext& c) {
  const auto& a = readArray(o, 3);
  get(a.ptr[0], v.x, c), get(a.ptr[1], v.y, c), get(a.ptr[2], v.z, c);
}
inline void get(const msgpack::object& o, Rotation& v, const ReadContext& c) {
  const auto& a = readArray(o, 4);
  get(a.ptr[0], v.x, c), get(a.ptr[1], v.y, c), get(a.ptr[2], v.z, c), get(a.ptr[3], v.w, c);
}
void get(const msgpack::object& o, Value& v, const ReadContext& c);
void get(const msgpack::object& o, Properties& v, const ReadContext& c);
void get(const msgpack::object& o, Arguments& v, const ReadContext& c);
void get(const msgpack::object& o, std::vector<std::string>& v, const ReadContext& c);
void get(const msgpack::object& o, std::vector<std::uint8_t>& v, const ReadContext& c);

template <Record T>
void get(const msgpack::object& o, T& record, const ReadContext& c);

template <Record T>
void get(const msgpack::object& o, std::vector<T>& list, const ReadContext& c) {
  if (o.type != msgpack::type::ARRAY) throw BadField{};
  // Sized from the wire; each element is then read as a record and must have exactly its own
  // number of fields.
  list.resize(o.via.array.size);
  for (std::uint32_t i = 0; i < o.via.array.size; ++i) get(o.via.array.ptr[i], list[i], c);
}

// Reads the fields of a record from consecutive elements starting at `first`.
template <Record T>
void getFields(const msgpack::object* first, T& record, const ReadContext& c) {
  // The tuple holds references, so each get writes straight into the record. The fold's
  // left-to-right order makes i++ match each field with its element. Nothing here checks the
  // length: the caller must know that fieldCount elements follow `first`.
  std::apply([&](auto&... field) {
    std::size_t i = 0;
    (get(first[i++], field, c), ...);
  }, T::fields(record));
}

// Counts from the type alone, without an object: 4 for Welcome, 0 for JoinLobby.
template <Record T>
constexpr std::size_t fieldCount() {
  return std::tuple_size_v<decltype(T::fields(std::declval<T&>()))>;
}

template <Record T>
void get(const msgpack::object& o, T& record, const ReadContext& c) {
  // An extra element fails just as a missing one does, so a peer with another layout is noticed
  // here instead of being read askew.
  const auto& a = readArray(o, fieldCount<T>());
  getFields(a.ptr, record, c);
}

}  // namespace rooms::io
