/*
 * Reads typed fields out of a JSON request body and gathers the problems, so a client learns of
 * them in one answer. parseObject() turns the text into an object or throws; the readers then note
 * errors through fail() and return a fallback; finish() throws if anything was noted. Values read
 * before finish() may be such fallbacks, so callers must not act on them until it has returned.
 */
#include "servers/backend/JsonFields.h"

#include <set>

namespace racing::server {

// Keeps one entry per field, in the order of first failure. Two failures of "Name" give one entry
// with two messages.
void JsonFields::fail(const std::string& key, const std::string& message) {
    for (FieldError& error : errors_) {
        if (error.field == key) {
            error.messages.push_back(message);
            return;
        }
    }
    errors_.push_back({key, {message}});
}

std::string JsonFields::text(const std::string& key) {
    const auto found = object_.find(key);
    if (found == object_.end()) {
        fail(key, key + " is required.");
        return {};
    }
    if (!found->is_string()) {
        fail(key, key + " must be a text.");
        return {};
    }
    return found->get<std::string>();
}

std::string JsonFields::text(const std::string& key, bool (*valid)(const std::string&), const std::string& rule) {
    const std::size_t errorsBefore = errors_.size();
    std::string value = text(key);
    // For a field with no earlier error, a failed text() adds an entry, so the count shows it and
    // `valid` is not run on the empty result.
    if (errors_.size() == errorsBefore && !valid(value)) {
        fail(key, rule);
    }
    return value;
}

// The field is optional: leaving it out is no error, but a null or a "true" in quotes is.
bool JsonFields::flag(const std::string& key, bool fallback) {
    const auto found = object_.find(key);
    if (found == object_.end()) {
        return fallback;
    }
    if (!found->is_boolean()) {
        fail(key, key + " must be true or false.");
        return fallback;
    }
    return found->get<bool>();
}

// Both bounds are allowed values. 5.0 is refused, being stored as a floating-point number. With a
// range of -5 to 5, 18446744073709551615 would read as -1 and pass if the unsigned check did not
// come first.
std::int64_t JsonFields::integer(const std::string& key, std::int64_t min, std::int64_t max) {
    const auto found = object_.find(key);
    const std::string rule = key + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ".";
    if (found == object_.end()) {
        fail(key, key + " is required.");
        return min;
    }
    if (!found->is_number_integer()) {
        fail(key, rule);
        return min;
    }
    // Unsigned values above the signed range read as negative; compare in the right type.
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
        fail(key, rule);
        return min;
    }
    const std::int64_t value = found->get<std::int64_t>();
    if (value < min || value > max) {
        fail(key, rule);
        return min;
    }
    return value;
}

// Returns a reference into the parsed body, which must outlive its use, or to one shared empty
// list. A caller can loop over the result either way.
const nlohmann::json& JsonFields::array(const std::string& key, std::size_t minSize, std::size_t maxSize) {
    static const nlohmann::json empty = nlohmann::json::array();
    const auto found = object_.find(key);
    if (found == object_.end() || !found->is_array() || found->size() < minSize || found->size() > maxSize) {
        fail(key, key + " must be a list of " + std::to_string(minSize) + " to " + std::to_string(maxSize) + " entries.");
        return empty;
    }
    return *found;
}

// Call it once, after the last field is read: throwing moves the collected errors out.
void JsonFields::finish() {
    if (!errors_.empty()) {
        throw ApiErrorException{errors::invalidParameters(std::move(errors_))};
    }
}

nlohmann::json parseObject(const std::string& body) {
    using Event = nlohmann::json::parse_event_t;
    // A field given twice would be read as its last value only; the whole body is refused instead,
    // so no two readers of it can see different values.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    // Keys are compared within one object, using a set for each object still open.
    // {"a":1,"b":{"a":2}} passes, while {"a":1,"a":2} is refused, at any depth.
    bool repeated = false;
    const auto watchKeys = [&](int, Event event, nlohmann::json& parsed) {
        if (event == Event::object_start) {
            keysOfOpenObjects.emplace_back();
        } else if (event == Event::object_end) {
            keysOfOpenObjects.pop_back();
        } else if (event == Event::key && !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second) {
            repeated = true;
        }
        return true;
    };
    // The last argument turns parser exceptions off; a syntax error gives a discarded value
    // instead. That is tested first, so a broken body is reported as such even if a key was
    // repeated before the error.
    nlohmann::json parsed = nlohmann::json::parse(body, watchKeys, false);
    if (parsed.is_discarded()) {
        throw ApiErrorException{errors::invalidRequest("The request body is not valid JSON")};
    }
    if (repeated) {
        throw ApiErrorException{errors::invalidRequest("The request body names a field more than once")};
    }
    if (!parsed.is_object()) {
        throw ApiErrorException{errors::invalidRequest("The request body must be a JSON object")};
    }
    return parsed;
}

}  // namespace racing::server
