/*
 * Packs state-stream values one after another into a byte vector and unpacks them one at a time
 * from a span. Writing goes through io::put; each typed read goes through readNext, which moves
 * the shared offset only after a value has been fully accepted. The payload holds no field names
 * or count, so the order of reads must match the order of writes.
 */
#include "platform/rooms/protocol/StreamBuffer.h"

#include "platform/rooms/protocol/MsgPackIo.h"

namespace rooms {
namespace {

template <class T>
void append(std::vector<std::uint8_t>& bytes, const T& value) {
  // A packer per value is enough, since the sink appends and no enclosing array is opened.
  io::ByteSink sink{&bytes};
  io::Packer packer(sink);
  io::put(packer, value);
}

// Returning true tells msgpack to let strings point into the input instead of copying them into
// the zone.
bool referenceInput(msgpack::type::object_type, std::size_t, void*) { return true; }

}  // namespace

void StreamWriter::write(float value) { append(bytes_, value); }
void StreamWriter::write(bool value) { append(bytes_, value); }
void StreamWriter::write(std::int32_t value) { append(bytes_, static_cast<int>(value)); }
void StreamWriter::write(const Vector3& value) { append(bytes_, value); }
void StreamWriter::write(const Rotation& value) { append(bytes_, value); }
void StreamWriter::write(const std::string& value) { append(bytes_, value); }

namespace {

// Reads the next value of the payload into `value`; on any mismatch leaves it untouched and fails the reader.
template <class T>
void readNext(std::span<const std::uint8_t> bytes, std::size_t& offset, bool& failed, T& value) {
  // Failure is sticky: the offset stays at the rejected value, so later reads would be out of
  // step.
  if (failed || offset >= bytes.size()) {
    failed = true;
    return;
  }
  // The payload is at most a kilobyte of scalars; one zone per thread keeps reads free of allocation.
  thread_local msgpack::zone zone;
  zone.clear();
  // In order: array elements, map entries, string bytes, binary bytes, extension bytes, nesting
  // depth. Four elements fit a Rotation, the longest array read here; maps, binary and extensions
  // are shut out.
  const msgpack::unpack_limit limit(4, 0, limits::MaxStringBytes, 0, 0, 2);
  // unpack advances this copy. A float 1.5 takes five bytes, so `offset` goes from 0 to 5, but
  // stays at 0 if the type turns out wrong.
  std::size_t next = offset;
  try {
    msgpack::object o = msgpack::unpack(zone, reinterpret_cast<const char*>(bytes.data()), bytes.size(), next,
                                        referenceInput, nullptr, limit);
    T read{};
    io::get(o, read, io::ReadContext{limits::MaxStringBytes});
    value = read;
    offset = next;
  } catch (const msgpack::unpack_error&) {
    // Truncated values and exceeded limits both arrive here.
    failed = true;
  } catch (const io::BadField&) {
    failed = true;
  }
}

}  // namespace

float StreamReader::readFloat() {
  float v = 0;
  readNext(bytes_, offset_, failed_, v);
  return v;
}

bool StreamReader::readBool() {
  bool v = false;
  readNext(bytes_, offset_, failed_, v);
  return v;
}

std::int32_t StreamReader::readInt() {
  int v = 0;
  readNext(bytes_, offset_, failed_, v);
  return v;
}

Vector3 StreamReader::readVector3() {
  Vector3 v;
  readNext(bytes_, offset_, failed_, v);
  return v;
}

Rotation StreamReader::readRotation() {
  Rotation v;
  readNext(bytes_, offset_, failed_, v);
  return v;
}

std::string StreamReader::readString() {
  std::string v;
  readNext(bytes_, offset_, failed_, v);
  return v;
}

}  // namespace rooms
