/*
 * Checks how key pairs are kept on disk and written as text. The disk tests let
 * loadOrCreateKeyPair fill a folder, then change a file's mode or content and call again to see
 * whether it is still accepted. Results carry either a key or an error text. The text form is
 * tested without any folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/tickets/KeyFiles.h"
#include "platform/tickets/KeyText.h"

namespace tickets {
namespace {

class KeyFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run side by side apart. The folder is only named
    // and cleared here, not created, so the first start has to make it.
    folder = std::filesystem::temp_directory_path() /
             ("key-files-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

mode_t modeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  // Drops the file type bits: a plain file's 0100600 becomes 0600.
  return info.st_mode & 0777;
}

TEST_F(KeyFiles, FirstStartCreatesThePairAndLaterStartsReadIt) {
  auto first = loadOrCreateKeyPair(folder);
  ASSERT_TRUE(first.key) << first.error;
  EXPECT_EQ(modeOf(folder / SecretKeyFileName), 0600u);
  auto again = loadOrCreateKeyPair(folder);
  ASSERT_TRUE(again.key) << again.error;
  EXPECT_EQ(again.key->secretKey, first.key->secretKey);
  EXPECT_EQ(again.key->publicKey, first.key->publicKey);
  auto pub = readPublicKeyFile(folder / PublicKeyFileName);
  ASSERT_TRUE(pub.key) << pub.error;
  EXPECT_EQ(*pub.key, first.key->publicKey);
}

TEST_F(KeyFiles, ASecretKeyOthersMayReadIsRefused) {
  ASSERT_TRUE(loadOrCreateKeyPair(folder).key);
  std::filesystem::path secret = folder / SecretKeyFileName;
  // Group and others together, others alone, group alone: a single read right is enough to refuse
  // the key.
  for (mode_t mode : {0644u, 0604u, 0640u}) {
    ::chmod(secret.c_str(), mode);
    auto read = readSecretKeyFile(secret);
    EXPECT_FALSE(read.key) << std::oct << mode;
    EXPECT_NE(read.error.find("chmod 600"), std::string::npos) << read.error;
    // A refused secret key must not be taken for a missing one and replaced by a new pair.
    EXPECT_FALSE(loadOrCreateKeyPair(folder).key);
  }
  ::chmod(secret.c_str(), 0400);
  // The owner's write right is not required.
  EXPECT_TRUE(readSecretKeyFile(secret).key);
}

TEST_F(KeyFiles, FilesThatHoldNoKeyOrNotOnePairAreRefused) {
  // An output stream does not create folders, so this one must exist first.
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "junk.pub") << "not a key\n";
  EXPECT_FALSE(readPublicKeyFile(folder / "junk.pub").key);
  EXPECT_FALSE(readPublicKeyFile(folder / "missing.pub").key);
  ASSERT_TRUE(loadOrCreateKeyPair(folder).key);
  // Both files still hold well-formed keys; the fault shows only when the two are compared.
  std::ofstream(folder / PublicKeyFileName) << publicKeyText(generateKeyPair().publicKey) << "\n";
  auto mixed = loadOrCreateKeyPair(folder);
  EXPECT_FALSE(mixed.key);
  EXPECT_NE(mixed.error.find("not one pair"), std::string::npos) << mixed.error;
}

TEST(KeyText, KeysSurviveTheirTextForm) {
  KeyPair pair = keyPairFromSeed({});
  // A space before and a line end after the key are accepted, as in a file that ends with a
  // newline.
  EXPECT_EQ(publicKeyFromText(" " + publicKeyText(pair.publicKey) + "\n"), pair.publicKey);
  EXPECT_EQ(secretKeyFromText(secretKeyText(pair.secretKey)), pair.secretKey);
  // A secret key's text must not pass for a public one.
  EXPECT_FALSE(publicKeyFromText(secretKeyText(pair.secretKey)));
  EXPECT_EQ(keyPairFromSeed({}).publicKey, pair.publicKey);
}

}  // namespace
}  // namespace tickets
