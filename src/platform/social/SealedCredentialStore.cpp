/*
 * Keeps named secrets in memory and on disk, where they form one JSON object sealed with a
 * libsodium secretbox key held in a separate file. The first read, write or erase loads the key
 * and then the secrets, since the second cannot be opened without the first. A change is made on a
 * copy of the map, sealed and written whole, and taken over in memory only once it is stored. The
 * key is made by the first change that needs one, not by reading.
 */
#include "platform/social/SealedCredentialStore.h"

#include <sodium.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/social/PrivateFile.h"

namespace social {

namespace {

namespace fs = std::filesystem;

static_assert(crypto_secretbox_KEYBYTES == 32, "the key file holds a secretbox key");

// What a sealed file starts with, so another file put in its place is told apart from damage.
constexpr std::array<unsigned char, 4> magic{'R', 'C', 'S', '1'};
constexpr std::size_t headerSize = magic.size() + crypto_secretbox_NONCEBYTES;

// Clears a buffer that held secrets before its memory is given back.
template <class Buffer>
void wipe(Buffer& buffer) {
  if (!buffer.empty()) sodium_memzero(buffer.data(), buffer.size());
}

// Opens the bytes of a sealed file into plain; false when they were not sealed with this key.
bool unseal(const std::vector<unsigned char>& bytes, const std::array<unsigned char, 32>& key,
            std::vector<unsigned char>& plain) {
  // Also keeps the subtraction below from wrapping. With a 24-byte nonce and a 16-byte MAC the
  // header is 28 bytes and the minimum 44, so a 144-byte file opens to 100 bytes.
  if (bytes.size() < headerSize + crypto_secretbox_MACBYTES) return false;
  if (!std::equal(magic.begin(), magic.end(), bytes.begin())) return false;
  plain.resize(bytes.size() - headerSize - crypto_secretbox_MACBYTES);
  return crypto_secretbox_open_easy(plain.data(), bytes.data() + headerSize, bytes.size() - headerSize,
                                    bytes.data() + magic.size(), key.data()) == 0;
}

}  // namespace

SealedCredentialStore::SealedCredentialStore(engine::Log& log, fs::path folder) : log_(log), folder_(std::move(folder)) {
  // sodium_init() returns 1 when the library was already initialised, so only a negative result is
  // a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

SealedCredentialStore::~SealedCredentialStore() {
  sodium_memzero(key_.data(), key_.size());
  for (auto& [name, secret] : secrets_) wipe(secret);
}

void SealedCredentialStore::load() {
  if (loaded_) return;
  // Set before the attempt, so a failed load is logged once and not repeated on every call.
  loaded_ = true;
  try {
    loadKey();
    loadSecrets();
  } catch (const std::exception& e) {
    log_.error(std::string("credential store: ") + e.what() + "; remembered secrets are not available");
  }
}

void SealedCredentialStore::loadKey() {
  const std::optional<PrivateFileContents> key = readPrivateFile(keyFile());
  if (!key) return;
  std::string problem = key->exposure;
  if (problem.empty() && key->bytes.size() != key_.size()) problem = "it does not hold a key";
  if (!problem.empty()) {
    log_.warning("credential store: the key file " + keyFile().string() + " cannot be trusted (" + problem +
                 "); a new key will be made and the secrets sealed with the old one are dropped");
    // Tells ensureKey() to overwrite the key file; createPrivateFile() would refuse because one
    // exists.
    replaceKey_ = true;
    std::error_code ignored;
    // A failed removal can be ignored: haveKey_ is still false, so loadSecrets() will not open the
    // file.
    fs::remove(sealedFile(), ignored);
    return;
  }
  std::copy(key->bytes.begin(), key->bytes.end(), key_.begin());
  haveKey_ = true;
}

void SealedCredentialStore::loadSecrets() {
  std::optional<PrivateFileContents> sealed = readPrivateFile(sealedFile());
  if (!sealed) return;
  std::vector<unsigned char> plain;
  if (!haveKey_ || !unseal(sealed->bytes, key_, plain)) {
    wipe(plain);
    log_.error("credential store: " + sealedFile().string() +
               " does not open with its key (damaged, or sealed with another key); remembered secrets are dropped");
    return;
  }
  // The last argument turns exceptions off; malformed text gives a discarded value, which the
  // object test below rejects.
  nlohmann::json document = nlohmann::json::parse(plain.begin(), plain.end(), nullptr, false);
  wipe(plain);
  if (!document.is_object()) {
    log_.error("credential store: " + sealedFile().string() + " holds no secrets list; remembered secrets are dropped");
    return;
  }
  for (auto& [name, value] : document.items()) {
    if (!value.is_string()) continue;
    secrets_[name] = value.get<std::string>();
    // Clears the document's own copy, which would otherwise be freed with the secret still in it.
    wipe(value.get_ref<std::string&>());
  }
}

bool SealedCredentialStore::ensureKey() {
  if (haveKey_) return true;
  std::vector<unsigned char> fresh(key_.size());
  randombytes_buf(fresh.data(), fresh.size());
  try {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (replaceKey_) {
      if (auto reason = writePrivateFile(keyFile(), fresh)) throw std::runtime_error(*reason);
    } else if (!createPrivateFile(keyFile(), fresh)) {
      // Another copy of the game made the key first: use that one.
      wipe(fresh);
      loadKey();
      // Not simply true, because loadKey() may find the other key file missing or unfit.
      return haveKey_;
    }
  } catch (const std::exception& e) {
    wipe(fresh);
    log_.error(std::string("credential store: no key to seal with: ") + e.what());
    return false;
  }
  // Taken into use only after the file is stored, so nothing gets sealed with a key that would be
  // gone after a restart.
  std::copy(fresh.begin(), fresh.end(), key_.begin());
  wipe(fresh);
  haveKey_ = true;
  replaceKey_ = false;
  return true;
}

bool SealedCredentialStore::persist(const Secrets& secrets) {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [name, secret] : secrets) document[name] = secret;
  std::string plain = document.dump();
  for (auto& entry : document) wipe(entry.get_ref<std::string&>());
  // Layout: magic, nonce, then the MAC and ciphertext as secretbox writes them. A text of 100
  // bytes makes a file of 144.
  std::vector<unsigned char> sealed(headerSize + crypto_secretbox_MACBYTES + plain.size());
  std::copy(magic.begin(), magic.end(), sealed.begin());
  unsigned char* nonce = sealed.data() + magic.size();
  // A fresh nonce for every save, because repeating one under the same key would break the
  // encryption.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(sealed.data() + headerSize, reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                        nonce, key_.data());
  wipe(plain);
  if (auto reason = writePrivateFile(sealedFile(), sealed)) {
    log_.error("credential store: the secrets could not be stored: " + *reason);
    return false;
  }
  return true;
}

std::optional<std::string> SealedCredentialStore::read(const std::string& name) {
  load();
  const auto found = secrets_.find(name);
  if (found == secrets_.end()) return std::nullopt;
  return found->second;
}

bool SealedCredentialStore::write(const std::string& name, const std::string& secret) {
  load();
  if (!ensureKey()) return false;
  // Working on a copy keeps memory and file in step when storing fails. Afterwards next holds
  // either the replaced values or the rejected ones, and both are wiped.
  Secrets next = secrets_;
  next[name] = secret;
  const bool stored = persist(next);
  if (stored) secrets_.swap(next);
  for (auto& [key, value] : next) wipe(value);
  return stored;
}

bool SealedCredentialStore::erase(const std::string& name) {
  load();
  // A name that is not held counts as erased, without making a key or rewriting the file.
  if (!secrets_.contains(name)) return true;
  Secrets next = secrets_;
  next.erase(name);
  if (!ensureKey() || !persist(next)) return false;
  secrets_.swap(next);
  for (auto& [key, value] : next) wipe(value);
  return true;
}

}  // namespace social
