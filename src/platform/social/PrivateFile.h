#pragma once
// Files only their owner may read: written whole and renamed into place (a crash leaves the old or
// the new file, never half of one), mode 0600 from the moment they exist.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace social {

// Writes the bytes to a temporary file beside the target, flushes it to disk, then renames it over
// the target. On failure returns the reason.
std::optional<std::string> writePrivateFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);

// Writes a new file only when none exists yet, atomically (a second writer racing this one keeps
// the first file). Returns true when this call made the file; false when one was there already.
// Throws std::runtime_error when it can do neither.
bool createPrivateFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);

struct PrivateFileContents {
  std::vector<unsigned char> bytes;
  // Why the file cannot be trusted to be private (not a regular file, another owner, readable or
  // writable by others); empty when it is private.
  std::string exposure;
};

// Reads the whole file; none when it does not exist. Throws std::runtime_error when it exists but
// cannot be read.
std::optional<PrivateFileContents> readPrivateFile(const std::filesystem::path& file);

}  // namespace social
