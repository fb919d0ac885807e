/*
 * Keeps ticket keys in files of one text line each and checks them on the way back in. A new file
 * is written under a temporary name and then renamed into place, while reading goes through the
 * parsers of KeyText. loadOrCreateKeyPair ties the two together: it reads an existing pair or
 * makes and stores a new one. Failures come back as error text beside an empty key.
 */
#include "platform/tickets/KeyFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/tickets/KeyText.h"

namespace tickets {
namespace {

// Only the first line counts. An empty file gives an empty line, not an error here; the key
// parsers then refuse it.
std::optional<std::string> readFirstLine(const std::filesystem::path& path, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read key file " + path.string();
    return std::nullopt;
  }
  std::string line;
  std::getline(file, line);
  return line;
}

std::string writeFile(const std::filesystem::path& path, const std::string& text, mode_t mode) {
  // A fresh file with its mode set at creation: a secret never sits readable by others, not even briefly.
  std::filesystem::path temporary = path;
  // The temporary file sits in the same folder, so the rename stays within one file system and
  // replaces the old key in a single step.
  temporary += ".new";
  ::unlink(temporary.c_str());
  // O_EXCL refuses a file that already exists, so the mode given here is that of the file written
  // to.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return "cannot create key file " + temporary.string() + ": " + std::strerror(errno);
  std::string line = text + "\n";
  // A short write counts as a failure, so a cut-off key is not renamed over the old one.
  bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return "cannot write key file " + path.string() + ": " + std::strerror(errno);
  }
  return {};
}

}  // namespace

KeyFileResult<PublicKey> readPublicKeyFile(const std::filesystem::path& path) {
  KeyFileResult<PublicKey> result;
  auto line = readFirstLine(path, result.error);
  if (!line) return result;
  result.key = publicKeyFromText(*line);
  if (!result.key) result.error = "key file " + path.string() + " holds no room-ticket public key";
  return result;
}

KeyFileResult<SecretKey> readSecretKeyFile(const std::filesystem::path& path) {
  KeyFileResult<SecretKey> result;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    result.error = "cannot read key file " + path.string() + ": " + std::strerror(errno);
    return result;
  }
  // Any group or other permission bit refuses the file, not just the read bits: 0640 leaves 040
  // and is refused, 0600 leaves 0 and passes.
  if (info.st_mode & (S_IRWXG | S_IRWXO)) {
    std::ostringstream mode;
    mode << std::oct << (info.st_mode & 0777);
    result.error = "secret key file " + path.string() + " has mode 0" + mode.str() +
                   ": others may read it; make it readable by its owner only (chmod 600)";
    return result;
  }
  auto line = readFirstLine(path, result.error);
  if (!line) return result;
  result.key = secretKeyFromText(*line);
  if (!result.key) result.error = "key file " + path.string() + " holds no room-ticket secret key";
  return result;
}

std::string writeKeyFiles(const KeyPair& pair, const std::filesystem::path& secretFile,
                          const std::filesystem::path& publicFile) {
  if (auto error = writeFile(secretFile, secretKeyText(pair.secretKey), 0600); !error.empty()) return error;
  return writeFile(publicFile, publicKeyText(pair.publicKey), 0644);
}

KeyFileResult<KeyPair> loadOrCreateKeyPair(const std::filesystem::path& folder) {
  KeyFileResult<KeyPair> result;
  std::filesystem::path secretFile = folder / SecretKeyFileName, publicFile = folder / PublicKeyFileName;
  std::error_code ignored;
  // One missing file is enough for a new pair, which also replaces the file that is still there.
  // Tickets signed with the old secret key do not verify against the new public key.
  if (!std::filesystem::exists(secretFile, ignored) || !std::filesystem::exists(publicFile, ignored)) {
    std::filesystem::create_directories(folder, ignored);
    KeyPair pair = generateKeyPair();
    result.error = writeKeyFiles(pair, secretFile, publicFile);
    if (result.error.empty()) result.key = pair;
    return result;
  }
  auto secret = readSecretKeyFile(secretFile);
  if (!secret.key) return {std::nullopt, secret.error};
  auto pub = readPublicKeyFile(publicFile);
  if (!pub.key) return {std::nullopt, pub.error};
  // An Ed25519 secret key ends with its public key.
  if (!std::equal(pub.key->begin(), pub.key->end(), secret.key->begin() + 32)) {
    return {std::nullopt, "the key files in " + folder.string() + " are not one pair"};
  }
  result.key = KeyPair{*pub.key, *secret.key};
  return result;
}

}  // namespace tickets
