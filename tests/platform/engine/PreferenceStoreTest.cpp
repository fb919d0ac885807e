// The preference store: defaults and types, persistence, atomic writes and recovery from a bad file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/engine/Engine.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PreferenceStore;

// Binary mode keeps the bytes as they are, so a backup can be compared exactly. A missing file
// gives an empty string, just like an empty one; callers that care must check that it exists
// first.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole content; the file is flushed and closed when out goes out of scope. The
// folder must already exist.
void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

struct PreferenceFiles : ::testing::Test {
  fs::path dir;
  fs::path file;
  engine::Log log;
  PreferenceFiles() {
    // mkdtemp() overwrites the six X characters in place, so it needs a writable buffer rather
    // than a literal. Every test gets a folder of its own.
    std::string pattern = (fs::temp_directory_path() / "prefs-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    // Only the path is set. No file exists until a test writes one or a store saves.
    file = dir / PreferenceStore::fileName;
  }
  ~PreferenceFiles() override { fs::remove_all(dir); }
};

TEST(PreferenceStore, UnwrittenKeysAndKeysOfAnotherTypeReadAsTheDefault) {
  engine::Log log;
  // An empty path gives a store with no file behind it, so this test touches values in memory
  // only.
  PreferenceStore store(log, {});
  EXPECT_EQ(store.getInt("Score"), 0);
  EXPECT_EQ(store.getInt("Count", 5), 5);
  EXPECT_EQ(store.getString("Singleplayer"), "");
  EXPECT_FALSE(store.hasKey("nn"));
  store.setString("Singleplayer", " ");
  store.setInt("Score", 30);
  store.setFloat("Volume", 0.25f);
  EXPECT_EQ(store.getString("Singleplayer"), " ");
  EXPECT_EQ(store.getInt("Score"), 30);
  EXPECT_FLOAT_EQ(store.getFloat("Volume"), 0.25f);
  // The key exists but holds a string, so the caller's default comes back; nothing is converted.
  EXPECT_EQ(store.getInt("Singleplayer", -1), -1);
  EXPECT_EQ(store.getString("Score", "none"), "none");
  // Writing another type replaces the old value: the 30 is gone and getInt() falls back to 0.
  store.setString("Score", "ten");  // a key holds one value of one type
  EXPECT_EQ(store.getInt("Score"), 0);
  store.deleteKey("Score");
  EXPECT_FALSE(store.hasKey("Score"));
}

TEST_F(PreferenceFiles, ValuesSurviveARestartThroughTheEnginesDataFolder) {
  {
    // The inner scope ends this engine before the next one opens the same folder. There is no call
    // to save(), so the values can only get through by way of the engine's shutdown.
    engine::Engine engine(engine::EngineOptions{.dataDir = dir});
    engine.preferences().setInt("Score", 120);
    engine.preferences().setString("UserName", "ann@example.com");
    engine.preferences().setFloat("Volume", 0.1f);
  }  // the engine saves on its way out
  engine::Engine engine(engine::EngineOptions{.dataDir = dir});
  EXPECT_EQ(engine.preferences().getInt("Score"), 120);
  EXPECT_EQ(engine.preferences().getString("UserName"), "ann@example.com");
  EXPECT_FLOAT_EQ(engine.preferences().getFloat("Volume"), 0.1f);
  EXPECT_EQ(engine.log().capture().count(LogLevel::Error), 0u);
}

TEST_F(PreferenceFiles, AnUnreadableStoreIsReportedOnceKeptAsideAndReplaced) {
  // Covers text that does not parse, a wrong top-level type, a missing entries object, another
  // version number, and entries of the wrong shape. One bad entry is enough for the whole store to
  // count as unreadable.
  const char* contents[] = {
      "",
      "not json at all",
      "{\"version\": 1}",
      "{\"version\": 7, \"entries\": {}}",
      "{\"version\": 1, \"entries\": {\"Score\": {\"int\": \"ten\"}}}",
      "{\"version\": 1, \"entries\": {\"Score\": 5}}",
      "[1, 2, 3]",
  };
  for (const char* text : contents) {
    // A fresh folder for each case, so the backup name always ends in 1 and no backup from an
    // earlier case can satisfy the check.
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeFile(file, text);
    {
      engine::Log firstLog;
      PreferenceStore store(firstLog, file);
      EXPECT_EQ(firstLog.capture().count(LogLevel::Error), 1u) << text;
      EXPECT_TRUE(firstLog.capture().contains("unreadable")) << text;
      EXPECT_EQ(store.getInt("Score"), 0) << text;
      EXPECT_FALSE(store.hasKey("Score")) << text;
      const fs::path backup = file.string() + ".corrupt-1";
      // Must come before the comparison: for the empty content, a missing backup would read back
      // as an equal empty string.
      ASSERT_TRUE(fs::exists(backup)) << text;
      EXPECT_EQ(readFile(backup), text);
      store.setInt("Score", 10);
      EXPECT_TRUE(store.save());
    }
    // A separate log, so the error reported for the first opening is not counted against the
    // second.
    engine::Log secondLog;
    PreferenceStore reopened(secondLog, file);
    EXPECT_EQ(secondLog.capture().count(LogLevel::Error), 0u) << text;
    EXPECT_EQ(reopened.getInt("Score"), 10) << text;
  }
}

TEST_F(PreferenceFiles, ALeftoverTemporaryFileFromACrashedWriteIsIgnored) {
  {
    PreferenceStore store(log, file);
    store.setInt("Score", 50);
    ASSERT_TRUE(store.save());
  }
  writeFile(file.string() + ".tmp", "{\"version\": 1, \"entri");  // a write cut short
  // The cut-short text sits only in the .tmp file, so reading 50 shows that loading looks at the
  // real file alone.
  PreferenceStore store(log, file);
  EXPECT_EQ(store.getInt("Score"), 50);
  store.setInt("Score", 60);
  EXPECT_TRUE(store.save());
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
  // A new store has to load from disk, so this checks what was written and not what the previous
  // store had in memory.
  EXPECT_EQ(PreferenceStore(log, file).getInt("Score"), 60);
  // All the stores here share the fixture's log. The first one opened with no file at all, so a
  // missing file is no error either.
  EXPECT_EQ(log.capture().count(LogLevel::Error), 0u);
}

TEST_F(PreferenceFiles, ASaveThatCannotBeWrittenIsAnErrorNotACrash) {
  // A plain file stands where the store would need a folder, so the path can't be created whatever
  // permissions the test runs with.
  writeFile(dir / "not-a-folder", "");
  PreferenceStore store(log, dir / "not-a-folder" / PreferenceStore::fileName);
  store.setInt("Score", 1);
  EXPECT_FALSE(store.save());
  EXPECT_TRUE(log.capture().contains(LogLevel::Error, "could not be saved"));
  EXPECT_EQ(store.getInt("Score"), 1);  // still readable in this run
}

// Sets an environment variable for its lifetime.
class ScopedEnv {
 public:
  // Keeps the name pointer without copying the text, so the name must outlive the object; the
  // string literals used below do.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv() runs, because the text getenv() points to may change
    // with it.
    if (const char* old = std::getenv(name)) previous_ = old;
    ::setenv(name, value, 1);
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  ScopedEnv(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty when the variable was not set at all, which is different from being set to an empty
  // string; the destructor then removes it instead of writing one back.
  std::optional<std::string> previous_;
};

TEST(PreferenceStore, DefaultFolderFollowsTheDataHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg-data");
    EXPECT_EQ(PreferenceStore::defaultDataDir(), fs::path("/tmp/xdg-data/racing"));
  }
  // An empty value counts as not set, so the folder falls back to HOME, which was fixed above to
  // keep the result the same on every machine.
  ScopedEnv xdg("XDG_DATA_HOME", "");
  EXPECT_EQ(PreferenceStore::defaultDataDir(), fs::path("/home/player/.local/share/racing"));
}

}  // namespace
