/*
 * Writes and reads numbers lowest byte first, whatever the machine's own byte order, with the
 * reader mirroring the writer call for call. A failed read returns zero or an empty string and
 * sets failed_, which none of these functions clears, so a caller can read several values and
 * check once.
 */
#include "platform/kit/replay/ByteStream.h"

#include <bit>

namespace kit::replay {

void ByteWriter::u16(std::uint16_t value) {
  for (int i = 0; i < 2; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::u32(std::uint32_t value) {
  for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::f32(float value) { u32(std::bit_cast<std::uint32_t>(value)); }

// Seven bits a byte, low group first, the top bit meaning more follow: 300 becomes AC 02.
void ByteWriter::varint(std::uint64_t value) {
  while (value >= 0x80) {
    u8(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  u8(static_cast<std::uint8_t>(value));
}

void ByteWriter::svarint(std::int64_t value) {
  // Folds the sign into the lowest bit to keep small negatives short: 0, -1, 1, -2 become 0, 1, 2,
  // 3.
  varint((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void ByteWriter::text(std::string_view value) {
  varint(value.size());
  bytes_.append(value);
}

std::uint64_t ByteReader::fixed(int width) {
  if (bytes_.size() - position_ < static_cast<std::size_t>(width)) {
    failed_ = true;
    position_ = bytes_.size();
    return 0;
  }
  std::uint64_t value = 0;
  for (int i = 0; i < width; ++i) {
    value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[position_++])) << (8 * i);
  }
  return value;
}

std::uint8_t ByteReader::u8() { return static_cast<std::uint8_t>(fixed(1)); }
std::uint16_t ByteReader::u16() { return static_cast<std::uint16_t>(fixed(2)); }
std::uint32_t ByteReader::u32() { return static_cast<std::uint32_t>(fixed(4)); }
float ByteReader::f32() { return std::bit_cast<float>(u32()); }

std::uint64_t ByteReader::varint() {
  std::uint64_t value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    const std::uint8_t byte = u8();
    // Checked before use, since the 0 from a failed u8() would look like a final byte.
    if (failed_) return 0;
    value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) return value;
  }
  failed_ = true;
  return 0;
}

std::int64_t ByteReader::svarint() {
  const std::uint64_t raw = varint();
  return static_cast<std::int64_t>(raw >> 1) ^ -static_cast<std::int64_t>(raw & 1);
}

std::string ByteReader::text() {
  const std::uint64_t length = varint();
  // Comparing with what is left, rather than adding to position_, keeps a huge length from
  // wrapping round.
  if (failed_ || length > bytes_.size() - position_) {
    failed_ = true;
    position_ = bytes_.size();
    return {};
  }
  std::string value(bytes_.substr(position_, length));
  position_ += length;
  return value;
}

}  // namespace kit::replay
