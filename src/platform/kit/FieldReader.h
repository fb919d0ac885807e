#pragma once
// Reads the fields of one JSON object into a record: a field that is missing keeps the record's
// default, a field of the wrong type or a key the record does not know is a DataError naming the
// path of the entry ("cars/3/Config.MaxRPM: expected a number").
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/kit/DataError.h"

namespace kit {

class FieldReader {
 public:
  FieldReader(const nlohmann::json& object, std::string path);

  // Throws unless every key of the object was read.
  void finish() const;

  void read(const char* key, float& value);
  void read(const char* key, int& value);
  void read(const char* key, bool& value);
  void read(const char* key, std::string& value);
  // Any other record, through its reader.
  template <class T>
  using Reader = void (*)(const nlohmann::json& json, const std::string& path, T& value);
  template <class T>
  void read(const char* key, T& value, Reader<T> reader) {
    if (const nlohmann::json* field = take(key)) reader(*field, fieldPath(key), value);
  }

  const std::string& path() const noexcept { return path_; }
  std::string fieldPath(const char* key) const;

 private:
  const nlohmann::json* take(const char* key);

  const nlohmann::json& object_;
  std::string path_;
  std::set<std::string> read_;
};

float readNumber(const nlohmann::json& value, const std::string& path);
[[noreturn]] void failData(const std::string& path, const std::string& why);
// A data file's text as JSON, and the text of a data file; DataErrors name the source.
nlohmann::json parseJson(const std::string& text, const std::string& source);
std::string readDataFile(const std::filesystem::path& file);

}  // namespace kit
