/*
 * Merges, matches and prints property values. All three work on the variant's active alternative,
 * so type matters as much as content.
 */
#include "platform/rooms/protocol/Value.h"

#include <cstdio>

namespace rooms {

// With target {a:1, b:2} and changes {a:null, b:2, c:null}, target becomes {b:2} and the result is
// {a:null, b:2}.
Properties mergeProperties(Properties& target, const Properties& changes) {
  Properties changed;
  for (const auto& [key, value] : changes) {
    auto it = target.find(key);
    if (std::holds_alternative<std::monostate>(value)) {
      if (it == target.end()) continue;
      target.erase(it);
    } else if (it == target.end()) {
      target.emplace(key, value);
    } else {
      it->second = value;
    }
    changed.emplace(key, value);
  }
  return changed;
}

bool containsAll(const Properties& properties, const Properties& expected) {
  for (const auto& [key, value] : expected) {
    auto it = properties.find(key);
    // Variants of different types are unequal: integer 1 doesn't match double 1.0. An expected
    // null needs a stored null; an absent key fails.
    if (it == properties.end() || it->second != value) return false;
  }
  return true;
}

std::string toText(const Value& value) {
  struct Printer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const {
      char text[32];
      // %g keeps six significant digits, so 0.1234567 prints as 0.123457 and 2.0 as 2, just like
      // an integer.
      std::snprintf(text, sizeof text, "%g", d);
      return text;
    }
    std::string operator()(const std::string& s) const { return '"' + s + '"'; }
  };
  return std::visit(Printer{}, value);
}

}  // namespace rooms
