#pragma once
// The parts of an http or https address that a request needs.
#include <optional>
#include <string>
#include <string_view>

namespace engine::web {

struct Url {
  std::string scheme;  // "http" or "https"
  std::string host;
  int port = 0;        // the scheme's default when the address names none
  std::string target;  // path and query, "/" at least

  // "scheme://host:port", what an HTTP client connects to.
  std::string origin() const;
  // The address without its query (the query may carry secrets, so logs show this).
  std::string withoutQuery() const;
};

// Nothing for anything but a well-formed http or https address (no user info, port 1..65535).
std::optional<Url> parseUrl(std::string_view text);

}  // namespace engine::web
