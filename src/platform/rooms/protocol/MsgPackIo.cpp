/*
 * Holds the field writers and readers that are not inline, for property values, property maps,
 * argument lists and plain vectors, and the checked primitives that the other readers build on.
 * Writers append to a Packer; readers take an unpacked msgpack object and either fill the target
 * or throw BadField. A throw can leave the target partly filled, so the caller has to discard it.
 */
#include "platform/rooms/protocol/MsgPackIo.h"

#include <cstring>

namespace rooms::io {

void put(Packer& p, const Value& v) {
  struct Writer {
    Packer& p;
    void operator()(std::monostate) const { p.pack_nil(); }
    void operator()(bool b) const { put(p, b); }
    void operator()(std::int64_t i) const { p.pack_int64(i); }
    // Always as a float 64: the packer's own pack_double writes a whole number as an integer, and one of
    // 2^63 or more as an unsigned integer that no reader takes.
    void operator()(double d) const {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &d, sizeof bits);
      char bytes[9] = {static_cast<char>(0xcb)};
      // Highest byte first, as MessagePack demands, on any host. 1.0 has the bits
      // 0x3ff0000000000000 and becomes cb 3f f0 followed by six zero bytes.
      for (int i = 0; i < 8; ++i) bytes[1 + i] = static_cast<char>(bits >> (56 - 8 * i));
      p.pack_bin_body(bytes, sizeof bytes);  // raw bytes, despite the name
    }
    void operator()(const std::string& s) const { put(p, s); }
  };
  std::visit(Writer{p}, v);
}

void put(Packer& p, const Properties& v) {
  p.pack_map(static_cast<std::uint32_t>(v.size()));
  for (const auto& [key, value] : v) {
    put(p, key);
    put(p, value);
  }
}

void put(Packer& p, const Arguments& v) {
  p.pack_array(static_cast<std::uint32_t>(v.size()));
  for (const auto& value : v) put(p, value);
}

void put(Packer& p, const std::vector<std::string>& v) {
  p.pack_array(static_cast<std::uint32_t>(v.size()));
  for (const auto& s : v) put(p, s);
}

void put(Packer& p, const std::vector<std::uint8_t>& v) {
  p.pack_array(static_cast<std::uint32_t>(v.size()));
  for (std::uint8_t b : v) put(p, b);
}

// Accepts any integer encoding whose value lies in low..high, both ends included; a float is
// refused even when it is whole.
std::int64_t readInteger(const msgpack::object& o, std::int64_t low, std::int64_t high) {
  std::int64_t value = 0;
  if (o.type == msgpack::type::POSITIVE_INTEGER) {
    // Has to come before the cast: 2^64 - 1 would otherwise turn into -1 and pass any range that
    // contains -1.
    if (o.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) throw BadField{};
    value = static_cast<std::int64_t>(o.via.u64);
  } else if (o.type == msgpack::type::NEGATIVE_INTEGER) {
    value = o.via.i64;
  } else {
    throw BadField{};
  }
  if (value < low || value > high) throw BadField{};
  return value;
}

double readNumber(const msgpack::object& o) {
  switch (o.type) {
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      // msgpack widens a float 32 to double when it unpacks, so f64 holds the value for both
      // types.
      return o.via.f64;
    case msgpack::type::POSITIVE_INTEGER:
    case msgpack::type::NEGATIVE_INTEGER:
      // Integers above 2^53 may be rounded here, as a double has no more bits for them.
      return static_cast<double>(readInteger(o, std::numeric_limits<std::int64_t>::min(),
                                             std::numeric_limits<std::int64_t>::max()));
    default:
      throw BadField{};
  }
}

std::string readString(const msgpack::object& o, std::size_t maxBytes) {
  // The length is compared before the copy, so an oversized string costs no allocation.
  if (o.type != msgpack::type::STR || o.via.str.size > maxBytes) throw BadField{};
  return std::string(o.via.str.ptr, o.via.str.size);
}

// The count must match exactly, which lets callers index the elements without further checks.
const msgpack::object_array& readArray(const msgpack::object& o, std::size_t expected) {
  if (o.type != msgpack::type::ARRAY || o.via.array.size != expected) throw BadField{};
  return o.via.array;
}

// Takes scalars and strings only. Arrays, maps and binary fall to the default and throw, so values
// cannot nest and this never recurses.
void get(const msgpack::object& o, Value& v, const ReadContext& c) {
  switch (o.type) {
    case msgpack::type::NIL:
      v = std::monostate{};
      return;
    case msgpack::type::BOOLEAN:
      v = o.via.boolean;
      return;
    case msgpack::type::POSITIVE_INTEGER:
    case msgpack::type::NEGATIVE_INTEGER:
      v = readInteger(o, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
      return;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      v = o.via.f64;
      return;
    case msgpack::type::STR:
      v = readString(o, c.maxString);
      return;
    default:
      throw BadField{};
  }
}

void get(const msgpack::object& o, Properties& v, const ReadContext& c) {
  if (o.type != msgpack::type::MAP) throw BadField{};
  v.clear();
  for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
    const auto& entry = o.via.map.ptr[i];
    std::string key = readString(entry.key, limits::MaxKeyBytes);
    if (key.empty()) throw BadField{};
    Value value;
    get(entry.val, value, c);
    // Without the check the first value would win silently and the sender would not learn that the
    // second was dropped.
    if (!v.emplace(std::move(key), std::move(value)).second) throw BadField{};  // duplicate key
  }
}

void get(const msgpack::object& o, Arguments& v, const ReadContext& c) {
  if (o.type != msgpack::type::ARRAY) throw BadField{};
  // Resizing also drops what the vector held before, so a reused message keeps no old arguments.
  v.resize(o.via.array.size);
  for (std::uint32_t i = 0; i < o.via.array.size; ++i) get(o.via.array.ptr[i], v[i], c);
}

void get(const msgpack::object& o, std::vector<std::string>& v, const ReadContext& c) {
  if (o.type != msgpack::type::ARRAY) throw BadField{};
  v.resize(o.via.array.size);
  for (std::uint32_t i = 0; i < o.via.array.size; ++i) v[i] = readString(o.via.array.ptr[i], c.maxString);
}

}  // namespace rooms::io

namespace rooms::io {

// Each element passes through the uint8 reader, so 256 or -1 throws instead of wrapping.
void get(const msgpack::object& o, std::vector<std::uint8_t>& v, const ReadContext& c) {
  if (o.type != msgpack::type::ARRAY) throw BadField{};
  v.resize(o.via.array.size);
  for (std::uint32_t i = 0; i < o.via.array.size; ++i) get(o.via.array.ptr[i], v[i], c);
}

}  // namespace rooms::io
