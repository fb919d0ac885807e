/*
 * Takes typed values out of parsed JSON and turns mismatches into DataErrors that name where they
 * occurred. A reader is made for one object, and its reads mark their keys through take and change
 * the record only after the type checks pass. finish, called after the last read, refuses keys
 * that were not asked for.
 */
#include "platform/kit/FieldReader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace kit {

void failData(const std::string& path, const std::string& why) { throw DataError(path + ": " + why); }

nlohmann::json parseJson(const std::string& text, const std::string& source) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    failData(source, std::string("not valid JSON: ") + error.what());
  }
}

std::string readDataFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

float readNumber(const nlohmann::json& value, const std::string& path) {
  if (!value.is_number()) failData(path, "expected a number");
  const double number = value.get<double>();
  // The check comes before the cast because a double such as 1e39 does not fit in a float.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    failData(path, "number out of range");
  }
  return static_cast<float>(number);
}

// Keeps a reference to the object, not a copy, so the JSON must outlive the reader.
FieldReader::FieldReader(const nlohmann::json& object, std::string path)
    : object_(object), path_(std::move(path)) {
  if (!object_.is_object()) failData(path_, "expected an object");
}

std::string FieldReader::fieldPath(const char* key) const {
  return path_.empty() ? std::string(key) : path_ + "." + key;
}

const nlohmann::json* FieldReader::take(const char* key) {
  // The key is marked even when the object lacks it; finish only looks at keys the object has.
  read_.insert(key);
  const auto found = object_.find(key);
  return found == object_.end() ? nullptr : &*found;
}

void FieldReader::finish() const {
  for (const auto& [key, value] : object_.items()) {
    if (!read_.contains(key)) failData(path_, "unknown field \"" + key + "\"");
  }
}

void FieldReader::read(const char* key, float& value) {
  if (const nlohmann::json* field = take(key)) value = readNumber(*field, fieldPath(key));
}

void FieldReader::read(const char* key, int& value) {
  const nlohmann::json* field = take(key);
  if (field == nullptr) return;
  // 3.0 is refused here too, since the JSON library stores it as a floating-point number.
  if (!field->is_number_integer()) failData(fieldPath(key), "expected a whole number");
  // The wider type lets 3000000000 be seen and refused.
  const auto number = field->get<long long>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    failData(fieldPath(key), "number out of range");
  }
  value = static_cast<int>(number);
}

void FieldReader::read(const char* key, bool& value) {
  const nlohmann::json* field = take(key);
  if (field == nullptr) return;
  if (!field->is_boolean()) failData(fieldPath(key), "expected true or false");
  value = field->get<bool>();
}

void FieldReader::read(const char* key, std::string& value) {
  const nlohmann::json* field = take(key);
  if (field == nullptr) return;
  if (!field->is_string()) failData(fieldPath(key), "expected a text");
  value = field->get<std::string>();
}

}  // namespace kit
