#pragma once
// The persistent key/value store: per key one int, float or string. Writes are visible to later
// reads at once; save() (also run when the engine shuts down) writes the file atomically (temporary
// file, then rename), so a crash never leaves a half-written store. A store that cannot be read is
// reported once, kept aside as a backup and replaced by an empty one.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Log;

class PreferenceStore {
 public:
  // An empty path keeps the store in memory only (tests).
  PreferenceStore(Log& log, std::filesystem::path file);
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  static constexpr const char* fileName = "preferences.json";
  // $XDG_DATA_HOME/racing, else $HOME/.local/share/racing, else ./racing-data.
  static std::filesystem::path defaultDataDir();

  // A key of another type reads as the default.
  int getInt(const std::string& key, int defaultValue = 0) const;
  float getFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string getString(const std::string& key, const std::string& defaultValue = "") const;
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, std::string value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();

  // Writes the store when it changed since the last save; false (and an error line) on failure.
  bool save();
  const std::filesystem::path& file() const noexcept { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void load();
  bool write();

  Log& log_;
  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

}  // namespace engine
