#pragma once
// The values a room carries: player and room properties, event content and remote-call arguments.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rooms {

// Null in a property write removes the key.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using Properties = std::map<std::string, Value, std::less<>>;
using Arguments = std::vector<Value>;

// Merges `changes` into `target` (null removes a key) and returns the entries written, removed keys as null.
// A value equal to the stored one still counts as written (every write is echoed); removing an absent key does not.
Properties mergeProperties(Properties& target, const Properties& changes);

// True when every entry of `expected` is present in `properties` with an equal value.
bool containsAll(const Properties& properties, const Properties& expected);

// The value under `key` when it holds a T, otherwise null.
template <class T>
const T* findValue(const Properties& properties, std::string_view key) {
  auto it = properties.find(key);
  return it == properties.end() ? nullptr : std::get_if<T>(&it->second);
}

// A readable form for logs and the automation console: true, 42, 1.5, "text", null.
std::string toText(const Value& value);

}  // namespace rooms
