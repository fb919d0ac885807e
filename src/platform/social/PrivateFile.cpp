/*
 * Writes and reads small files meant for their owner alone. Both writers first put the full
 * contents in a flushed temporary file beside the target; one then renames it over the target, the
 * other links it so that an existing target is kept. The reader returns the bytes together with
 * any reason to doubt that the file is private, and leaves the decision to the caller.
 */
#include "platform/social/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

namespace social {

namespace {

namespace fs = std::filesystem;

// Reads errno, so call it before any close or unlink, which may overwrite the value.
std::string systemError(const std::string& what, const fs::path& file) {
  return what + " " + file.string() + ": " + std::strerror(errno);
}

// A name beside the target that no other writer picks.
fs::path temporaryBeside(const fs::path& file) {
  std::random_device random;
  // Stays in the target's folder because rename() and link() cannot cross file systems.
  fs::path temporary = file;
  temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(random());
  return temporary;
}

// Makes the temporary file with the bytes on disk; returns the reason on failure.
std::optional<std::string> writeTemporary(const fs::path& temporary, const std::vector<unsigned char>& bytes) {
  // O_EXCL makes the call fail if the name is already taken, so this never writes into a file
  // somebody else prepared.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return systemError("cannot create", temporary);
  std::size_t written = 0;
  while (written < bytes.size()) {
    // A write may take only part of the data: if 4 of 10 bytes go out, the next round starts at
    // offset 4 with 6 left.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::string reason = systemError("cannot write", temporary);
      ::close(fd);
      ::unlink(temporary.c_str());
      return reason;
    }
    written += static_cast<std::size_t>(n);
  }
  // Flushed before the caller gives the file its final name; otherwise a crash could leave that
  // name on incomplete data.
  if (::fsync(fd) != 0) {
    std::string reason = systemError("cannot flush", temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return reason;
  }
  ::close(fd);
  return std::nullopt;
}

// Flushes the folder entry so that the new name itself survives a crash. Best effort: a failure
// here is not reported, as the file is already in place.
void syncFolder(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> writePrivateFile(const fs::path& file, const std::vector<unsigned char>& bytes) {
  const fs::path temporary = temporaryBeside(file);
  if (auto reason = writeTemporary(temporary, bytes)) return reason;
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    std::string reason = systemError("cannot replace", file);
    ::unlink(temporary.c_str());
    return reason;
  }
  syncFolder(file);
  return std::nullopt;
}

bool createPrivateFile(const fs::path& file, const std::vector<unsigned char>& bytes) {
  const fs::path temporary = temporaryBeside(file);
  if (auto reason = writeTemporary(temporary, bytes)) throw std::runtime_error(*reason);
  // link() refuses an existing target, so of two writers exactly one file wins, and it is whole.
  const int linked = ::link(temporary.c_str(), file.c_str());
  // Saved at once because the unlink may change errno; it is put back below for systemError().
  const int linkError = errno;
  ::unlink(temporary.c_str());
  if (linked == 0) {
    syncFolder(file);
    return true;
  }
  if (linkError == EEXIST) return false;
  errno = linkError;
  throw std::runtime_error(systemError("cannot create", file));
}

std::optional<PrivateFileContents> readPrivateFile(const fs::path& file) {
  // With O_NOFOLLOW a symbolic link as the last path component fails to open and ends in the
  // exception, not in "does not exist".
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw std::runtime_error(systemError("cannot open", file));
  }
  PrivateFileContents contents;
  struct stat info {};
  // Inspects the open descriptor, not the path, so the findings belong to the very file that is
  // read below.
  if (::fstat(fd, &info) != 0) {
    std::string reason = systemError("cannot inspect", file);
    ::close(fd);
    throw std::runtime_error(reason);
  }
  // The first reason found is kept and reading goes on regardless. For the last test, mode 0640
  // leaves 0040 under the mask and is reported, while 0600 leaves 0.
  if (!S_ISREG(info.st_mode)) {
    contents.exposure = "it is not a regular file";
  } else if (info.st_uid != ::geteuid()) {
    contents.exposure = "it belongs to another user";
  } else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    contents.exposure = "other users may read or change it";
  }
  unsigned char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string reason = systemError("cannot read", file);
      ::close(fd);
      throw std::runtime_error(reason);
    }
    if (n == 0) break;
    contents.bytes.insert(contents.bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return contents;
}

}  // namespace social
