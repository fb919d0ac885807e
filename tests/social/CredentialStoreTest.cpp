/*
 * Drives a SealedCredentialStore against real files: a secret must come back after the store is
 * rebuilt on the same folder, while the bytes on disk do not show it. The fixture holds the
 * folder, the log and the current store, so a test can spoil the key or the sealed file between
 * two reopen() calls, then check what is read and what was logged. The log outlives each store, so
 * its lines gather across reopens until a test clears them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <random>
#include <string>

#include "platform/engine/Log.h"
#include "platform/social/SealedCredentialStore.h"

namespace {

namespace fs = std::filesystem;
using social::SealedCredentialStore;

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps the nine permission bits, so a regular file of mode 0100600 gives 0600. A failed stat
// gives 0xFFFF, which no masked mode can equal, so a missing file fails the comparison.
unsigned permissions(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return 0xFFFF;
  return info.st_mode & 0777;
}

// A store on its own temporary data folder; reopen() stands for the next start of the game.
class CredentialStoreTest : public ::testing::Test {
 protected:
  CredentialStoreTest()
      : folder(fs::temp_directory_path() / ("racing-credentials-" + std::to_string(std::random_device{}()))) {}
  ~CredentialStoreTest() override { fs::remove_all(folder); }

  SealedCredentialStore& reopen() {
    // The new store is built before the assignment destroys the old one, so a reference from an
    // earlier reopen() dangles afterwards.
    store = std::make_unique<SealedCredentialStore>(log, folder);
    return *store;
  }

  fs::path folder;
  engine::Log log;
  // Declared after folder and log because its initialiser uses both, and members are built in
  // declaration order.
  std::unique_ptr<SealedCredentialStore> store = std::make_unique<SealedCredentialStore>(log, folder);
};

TEST_F(CredentialStoreTest, ASecretSurvivesARestartSealedAndPrivate) {
  EXPECT_FALSE(store->read("Password"));
  ASSERT_TRUE(store->write("Password", "hunter2-secret"));
  EXPECT_EQ(store->read("Password"), "hunter2-secret");

  EXPECT_EQ(reopen().read("Password"), "hunter2-secret");
  EXPECT_EQ(permissions(store->keyFile()), 0600u);
  EXPECT_EQ(permissions(store->sealedFile()), 0600u);
  EXPECT_EQ(fs::file_size(store->keyFile()), 32u);
  EXPECT_EQ(contentsOf(store->sealedFile()).find("hunter2"), std::string::npos);

  ASSERT_TRUE(store->erase("Password"));
  EXPECT_FALSE(reopen().read("Password"));
  EXPECT_EQ(log.capture().count(engine::LogLevel::Error), 0u);
}

TEST_F(CredentialStoreTest, EveryWriteSealsWithAFreshNonce) {
  ASSERT_TRUE(store->write("Password", "same"));
  const std::string first = contentsOf(store->sealedFile());
  ASSERT_TRUE(store->write("Password", "same"));
  // Name and text are the same both times, so only the sealing can make the files differ.
  EXPECT_NE(contentsOf(store->sealedFile()), first);
}

TEST_F(CredentialStoreTest, ADamagedOrForeignSealedFileReadsEmptyAndIsReplacedByTheNextWrite) {
  ASSERT_TRUE(store->write("Password", "before"));
  std::string sealed = contentsOf(store->sealedFile());
  // Flips one bit and keeps the length, so the file is refused for its content, not its size.
  sealed.back() = static_cast<char>(sealed.back() ^ 0x01);
  std::ofstream(store->sealedFile(), std::ios::binary | std::ios::trunc) << sealed;

  EXPECT_FALSE(reopen().read("Password"));
  EXPECT_TRUE(log.capture().contains(engine::LogLevel::Error, "does not open with its key"));
  EXPECT_FALSE(log.capture().contains("before"));
  ASSERT_TRUE(store->write("Password", "after"));
  EXPECT_EQ(reopen().read("Password"), "after");
}

// A key others could read, or a file that holds no key, is not trusted: a new key is made and
// what the old one sealed is gone.
TEST_F(CredentialStoreTest, AnUntrustworthyKeyIsReplaced) {
  struct Case {
    const char* what;
    void (*spoil)(const fs::path& key);
  };
  const Case cases[] = {
      {"readable by others", [](const fs::path& key) { fs::permissions(key, fs::perms(0644)); }},
      {"truncated", [](const fs::path& key) { fs::resize_file(key, 16); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(reopen().write("Password", "old"));
    c.spoil(store->keyFile());
    // Without this, the first case's warning would satisfy the check in the second.
    log.capture().clear();

    EXPECT_FALSE(reopen().read("Password"));
    EXPECT_TRUE(log.capture().contains(engine::LogLevel::Warning, "cannot be trusted"));
    ASSERT_TRUE(store->write("Password", "new"));
    EXPECT_EQ(permissions(store->keyFile()), 0600u);
    EXPECT_EQ(fs::file_size(store->keyFile()), 32u);
    EXPECT_EQ(reopen().read("Password"), "new");
  }
}

TEST_F(CredentialStoreTest, ANameCanHoldAnyTextAndNamesStayApart) {
  ASSERT_TRUE(store->write("Password", "p\"\\ \n\xC3\xA9"));
  ASSERT_TRUE(store->write("Other", ""));
  reopen();
  EXPECT_EQ(store->read("Password"), "p\"\\ \n\xC3\xA9");
  EXPECT_EQ(store->read("Other"), "");
}

}  // namespace
