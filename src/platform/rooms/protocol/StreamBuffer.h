#pragma once
// The state-stream payload: a sequence of values the owner of a network view writes and its copies read back
// in the same order. Encoded as consecutive MessagePack values, so any client can speak it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/rooms/protocol/Geometry.h"

namespace rooms {

class StreamWriter {
 public:
  void write(float value);
  void write(bool value);
  void write(std::int32_t value);
  void write(const Vector3& value);
  void write(const Rotation& value);
  void write(const std::string& value);

  bool empty() const { return bytes_.empty(); }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  void clear() { bytes_.clear(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads what a writer wrote. A read past the end or of another type returns a default value and marks the
// reader failed, so a reader can read all its fields and check once.
class StreamReader {
 public:
  explicit StreamReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  float readFloat();
  bool readBool();
  std::int32_t readInt();
  Vector3 readVector3();
  Rotation readRotation();
  std::string readString();

  bool failed() const { return failed_; }
  bool atEnd() const { return offset_ == bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool failed_ = false;
};

}  // namespace rooms
