#pragma once
// The envelope of every replay file: a four-byte kind, a version, the payload's length, the
// payload, and a CRC-32 of everything before it. Opening checks them in that order and says what
// is wrong in one line, so a damaged or foreign file is refused before its payload is read.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kit::replay {

struct FileKind {
  std::string_view magic;  // four bytes
  std::uint16_t version;
  std::string_view what;   // "race recording", said in refusals
};

std::string seal(const FileKind& kind, std::string_view payload);

struct Opened {
  std::string payload;
  std::string refusal;  // empty when the file was accepted
  bool accepted() const noexcept { return refusal.empty(); }
};

Opened unseal(const FileKind& kind, std::string_view bytes);

// The whole file, unsealed; a file that cannot be read is refused as well.
Opened readSealed(const FileKind& kind, const std::filesystem::path& file);
// Through a temporary file and a rename, so a crash leaves the old file or the new one. The reason
// when it failed.
std::optional<std::string> writeSealed(const FileKind& kind, std::string_view payload,
                                       const std::filesystem::path& file);

}  // namespace kit::replay
