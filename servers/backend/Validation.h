#pragma once

#include <optional>
#include <string>

namespace racing::server {

inline constexpr std::size_t kMinPasswordLength = 6;
inline constexpr std::size_t kMaxPasswordLength = 100;
inline constexpr std::size_t kMinUserNameLength = 3;
inline constexpr std::size_t kMaxUserNameLength = 20;

// Each returns the field's message when the value is refused, nothing when it is accepted.
std::optional<std::string> checkEmail(const std::string& email);
std::optional<std::string> checkPassword(const std::string& password);
std::optional<std::string> checkUserName(const std::string& userName);

// What uniqueness is decided on: e-mail addresses and user names ignore ASCII case.
std::string lookupKey(const std::string& text);

}  // namespace racing::server
