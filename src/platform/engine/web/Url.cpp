/*
 * Splits an address into the parts a request needs, and joins them again for connecting or
 * logging. parseUrl works from left to right: scheme, then authority with host and port, then
 * target, giving up at the first part that does not fit. The two joining methods rely on target
 * starting with a slash, which parseUrl ensures.
 */
#include "platform/engine/web/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::web {

std::string Url::origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

std::string Url::withoutQuery() const { return origin() + target.substr(0, target.find('?')); }

std::optional<Url> parseUrl(std::string_view text) {
  Url url;
  const std::size_t schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  url.scheme = std::string(text.substr(0, schemeEnd));
  std::transform(url.scheme.begin(), url.scheme.end(), url.scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
  text.remove_prefix(schemeEnd + 3);
  // min turns "not found" into the full length, so an address that ends after its host still
  // splits.
  const std::size_t authorityEnd = std::min(text.find_first_of("/?#"), text.size());
  std::string_view authority = text.substr(0, authorityEnd);
  std::string_view rest = text.substr(authorityEnd);
  // A fragment is for the client alone and is not sent to a server, so it is dropped.
  rest = rest.substr(0, std::min(rest.find('#'), rest.size()));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
  url.port = url.scheme == "https" ? 443 : 80;
  const bool bracketed = authority.front() == '[';
  // A bracketed IPv6 host has colons of its own, so the port is looked for after the bracket: in
  // "[a:b]:81" the bracket is at 4, the colon at 5 and the digits are "81".
  const std::size_t hostEnd = bracketed ? authority.find(']') : authority.rfind(':');
  if (bracketed && hostEnd == std::string_view::npos) return std::nullopt;
  const std::size_t colon = bracketed ? hostEnd + 1 : hostEnd;
  if (colon != std::string_view::npos && colon < authority.size()) {
    if (authority[colon] != ':') return std::nullopt;
    const std::string_view digits = authority.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), url.port);
    // Comparing end with the end of the digits rejects trailing text such as "80x", which
    // from_chars alone would read as 80.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || url.port < 1 || url.port > 65535) {
      return std::nullopt;
    }
    authority = authority.substr(0, colon);
  }
  url.host = std::string(authority);
  if (url.host.empty() || url.host == "[]") return std::nullopt;
  const bool clean = std::none_of(url.host.begin(), url.host.end(), [](unsigned char c) { return std::isspace(c) || c < 0x20; });
  if (!clean) return std::nullopt;
  // A query straight after the host gets its slash here: "?q=1" becomes "/?q=1".
  url.target = rest.empty() || rest.front() != '/' ? "/" + std::string(rest) : std::string(rest);
  return url;
}

}  // namespace engine::web
