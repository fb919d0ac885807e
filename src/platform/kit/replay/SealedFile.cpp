/*
 * Wraps a payload in a header and checksum and takes it out again. seal and unseal work on bytes
 * in memory and must agree on the layout, while readSealed and writeSealed put the disk access
 * around them. A failed read comes back as an Opened with its refusal filled in, a failed write as
 * a message.
 */
#include "platform/kit/replay/SealedFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/kit/replay/ByteStream.h"
#include "platform/kit/replay/Checksum.h"

namespace kit::replay {
namespace {

// Magic, version and length. With the checksum, an empty payload still makes 14 bytes, the least
// that unseal accepts.
constexpr std::size_t kHeaderSize = 4 + 2 + 4;
constexpr std::size_t kChecksumSize = 4;

Opened refuse(const FileKind& kind, const std::string& why) {
  return {{}, "not a usable " + std::string(kind.what) + ": " + why};
}

}  // namespace

std::string seal(const FileKind& kind, std::string_view payload) {
  ByteWriter out;
  // The magic must be exactly four characters, since unseal compares the first four bytes with the
  // whole of it.
  for (const char c : kind.magic) out.u8(static_cast<std::uint8_t>(c));
  out.u16(kind.version);
  out.u32(static_cast<std::uint32_t>(payload.size()));
  std::string bytes = out.bytes();
  bytes.append(payload);
  ByteWriter sum;
  sum.u32(crc32(bytes));
  return bytes + sum.bytes();
}

Opened unseal(const FileKind& kind, std::string_view bytes) {
  if (bytes.size() < kHeaderSize + kChecksumSize) return refuse(kind, "the file is too short");
  if (bytes.substr(0, 4) != kind.magic) return refuse(kind, "it is another kind of file");
  ByteReader header(bytes.substr(4, kHeaderSize - 4));
  const std::uint16_t version = header.u16();
  if (version != kind.version) {
    return refuse(kind, "version " + std::to_string(version) + " (this game reads version " +
                            std::to_string(kind.version) + ")");
  }
  const std::uint32_t length = header.u32();
  // A payload of 100 bytes needs a file of exactly 114. This match is also what makes the slices
  // below fit, with just the four checksum bytes left after the body.
  if (bytes.size() != kHeaderSize + length + kChecksumSize) {
    return refuse(kind, "its length does not match its header (cut short or extended)");
  }
  const std::string_view body = bytes.substr(0, kHeaderSize + length);
  if (ByteReader(bytes.substr(body.size())).u32() != crc32(body)) return refuse(kind, "its checksum does not match");
  // The payload is copied out because the bytes may belong to a local buffer, as they do in
  // readSealed.
  return {std::string(body.substr(kHeaderSize)), {}};
}

Opened readSealed(const FileKind& kind, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return refuse(kind, "cannot read '" + file.string() + "'");
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return unseal(kind, bytes);
}

std::optional<std::string> writeSealed(const FileKind& kind, std::string_view payload,
                                       const std::filesystem::path& file) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  // The temporary file sits in the target's own folder, so the rename does not have to cross file
  // systems.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const std::string bytes = seal(kind, payload);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out a write error, such as a full disk, while the old file is still
    // untouched. The enclosing block then closes the stream before the rename, as some systems
    // will not rename an open file.
    if (!out.flush()) return "cannot write '" + temporary.string() + "'";
  }
  std::filesystem::rename(temporary, file, error);
  if (error) return "cannot replace '" + file.string() + "': " + error.message();
  return std::nullopt;
}

}  // namespace kit::replay
