/*
 * Keeps typed key-value settings in memory and stores them as a JSON file. The constructor loads
 * the file; setters and deletions then change only values_ and raise dirty_, and nothing reaches
 * the disk until save() is called. write() builds the whole document, puts it in a temporary file,
 * syncs that and renames it over the real one. A file that cannot be read is renamed aside and
 * replaced by an empty store.
 */
#include "platform/engine/PreferenceStore.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kFormatVersion = 1;

// Parses the file's text into values; throws on anything that is not a well-formed store.
using Values = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

// Each entry is an object with a single member whose name is the type, so an entry such as "laps":
// {"int": 3} becomes the int 3 under laps. Values are filled in as the entries are read, so a
// throw can leave some behind.
void parseStore(const std::string& text, Values& values) {
  const nlohmann::json doc = nlohmann::json::parse(text);
  if (!doc.is_object() || doc.value("version", 0) != kFormatVersion || !doc.contains("entries") ||
      !doc["entries"].is_object()) {
    throw std::runtime_error("not a preference store of version " + std::to_string(kFormatVersion));
  }
  for (const auto& [key, entry] : doc["entries"].items()) {
    if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry for key '" + key + "'");
    const auto only = entry.begin();
    const std::string& type = only.key();
    const nlohmann::json& value = only.value();
    if (type == "int" && value.is_number_integer()) {
      values[key] = value.get<int>();
    } else if (type == "float" && value.is_number()) {
      // Accepts whole numbers too, so a float written as 2 in the file still loads as a float.
      values[key] = value.get<float>();
    } else if (type == "string" && value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      throw std::runtime_error("bad entry for key '" + key + "'");
    }
  }
}

// Flushes the file's data to the disk so the rename that follows never exposes an empty file.
bool syncFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

fs::path backupPath(const fs::path& file) {
  // Takes the first free number, so earlier backups are kept: if .corrupt-1 exists, the result
  // ends in .corrupt-2.
  for (int n = 1;; ++n) {
    fs::path candidate = file;
    candidate += ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

}  // namespace

PreferenceStore::PreferenceStore(Log& log, fs::path file) : log_(log), file_(std::move(file)) {
  // An empty path gives a store that lives in memory only; save() then reports success without
  // writing.
  if (!file_.empty()) load();
}

fs::path PreferenceStore::defaultDataDir() {
  // A variable that is set but empty counts as unset, here and for HOME below.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') return fs::path(xdg) / "racing";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return fs::path(home) / ".local" / "share" / "racing";
  }
  return fs::path("racing-data");
}

void PreferenceStore::load() {
  std::error_code ec;
  // A missing file is the normal first run: the store starts empty, with nothing to save.
  if (!fs::exists(file_, ec)) return;
  std::string problem;
  {
    // The enclosing block closes the stream before the file is renamed below.
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
      problem = "cannot be opened";
    } else {
      std::ostringstream text;
      text << in.rdbuf();
      try {
        parseStore(text.str(), values_);
        return;
      } catch (const std::exception& e) {
        problem = e.what();
      }
    }
  }
  // Drops whatever parseStore() had filled in before it threw.
  values_.clear();
  const fs::path backup = backupPath(file_);
  fs::rename(file_, backup, ec);
  if (ec) {
    log_.error("preference store " + file_.string() + " is unreadable (" + problem +
               "); starting empty, and the file could not be kept aside: " + ec.message());
  } else {
    log_.error("preference store " + file_.string() + " is unreadable (" + problem + "); kept as " +
               backup.string() + " and replaced by an empty store");
  }
  // Set before writing so that, if write() fails, a later save() tries again.
  dirty_ = true;
  write();
}

int PreferenceStore::getInt(const std::string& key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Types are not converted: a key set with setFloat() gives the default value here, even if it
  // holds a whole number.
  const int* v = std::get_if<int>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

float PreferenceStore::getFloat(const std::string& key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

std::string PreferenceStore::getString(const std::string& key, const std::string& defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

void PreferenceStore::setInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

void PreferenceStore::setFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}

void PreferenceStore::setString(const std::string& key, std::string value) {
  values_[key] = std::move(value);
  dirty_ = true;
}

bool PreferenceStore::hasKey(const std::string& key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::deleteKey(const std::string& key) {
  // Removing an absent key changes nothing, so it does not cause a write.
  if (values_.erase(key) > 0) dirty_ = true;
}

void PreferenceStore::deleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool PreferenceStore::save() {
  if (file_.empty() || !dirty_) return true;
  return write();
}

bool PreferenceStore::write() {
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    std::visit(
        [&, k = &key](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // These names must match the ones parseStore() accepts, or the next load rejects the
          // file.
          const char* type = std::is_same_v<V, int> ? "int" : std::is_same_v<V, float> ? "float" : "string";
          entries[*k] = nlohmann::json{{type, v}};
        },
        value);
  }
  const nlohmann::json doc{{"version", kFormatVersion}, {"entries", entries}};

  std::error_code ec;
  // A bare file name has an empty parent path, so the current directory stands in for it. An error
  // here is not checked, because opening the temporary file would then fail and be caught below.
  fs::create_directories(file_.parent_path().empty() ? fs::path(".") : file_.parent_path(), ec);
  fs::path temporary = file_;
  temporary += ".tmp";
  bool ok = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << doc.dump(2) << '\n';
    // Closing flushes the buffered text, so a late failure such as a full disk shows in the stream
    // state checked next.
    out.close();
    ok = static_cast<bool>(out);
  }
  ok = ok && syncFile(temporary);
  if (ok) {
    // The temporary file sits in the same directory, so the rename replaces the old store in one
    // step and a reader finds either the old contents or the new.
    fs::rename(temporary, file_, ec);
    ok = !ec;
  }
  // dirty_ stays set on failure, so the next save() tries again; the previous file is left as it
  // was.
  if (!ok) {
    fs::remove(temporary, ec);
    log_.error("preference store could not be saved to " + file_.string());
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
