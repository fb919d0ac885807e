#pragma once

#include "servers/backend/ApiError.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace racing::server {

// Reads the fields of a request body, collecting every missing or mistyped field in the order
// they are read; finish() throws them as one "Invalid input parameters" answer.
class JsonFields {
public:
    explicit JsonFields(const nlohmann::json& object) : object_(object) {}

    std::string text(const std::string& key);
    // A text that must also pass `valid`; `rule` is the message when it does not.
    std::string text(const std::string& key, bool (*valid)(const std::string&), const std::string& rule);
    bool flag(const std::string& key, bool fallback);
    std::int64_t integer(const std::string& key, std::int64_t min, std::int64_t max);
    // The array, or an empty one (with the error noted) when it is missing or not an array.
    const nlohmann::json& array(const std::string& key, std::size_t minSize, std::size_t maxSize);
    void fail(const std::string& key, const std::string& message);
    void finish();

private:
    const nlohmann::json& object_;
    std::vector<FieldError> errors_;
};

// Parses a body that must be a JSON object, or throws an "InvalidRequest" answer.
nlohmann::json parseObject(const std::string& body);

}  // namespace racing::server
