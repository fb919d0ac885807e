#pragma once
// Little-endian bytes for the replay files: fixed-width words, variable-length whole numbers
// (small ones take one byte) and zig-zag signed ones, so that delta-coded samples stay short.
// The reader never reads past its end: it sets a flag and returns zeros instead.
#include <cstdint>
#include <string>
#include <string_view>

namespace kit::replay {

class ByteWriter {
 public:
  void u8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void u16(std::uint16_t value);
  void u32(std::uint32_t value);
  void f32(float value);
  void varint(std::uint64_t value);
  void svarint(std::int64_t value);
  // Its length as a varint, then its bytes.
  void text(std::string_view value);
  const std::string& bytes() const noexcept { return bytes_; }

 private:
  std::string bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t u8();
  std::uint16_t u16();
  std::uint32_t u32();
  float f32();
  std::uint64_t varint();
  std::int64_t svarint();
  std::string text();
  // True once a read ran past the end or met a malformed number.
  bool failed() const noexcept { return failed_; }
  bool atEnd() const noexcept { return position_ == bytes_.size(); }

 private:
  std::uint64_t fixed(int width);

  std::string_view bytes_;
  std::size_t position_ = 0;
  bool failed_ = false;
};

}  // namespace kit::replay
