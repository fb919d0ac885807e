/*
 * Checks how parseUrl splits an address into an origin and a request target, and which addresses
 * it refuses. One table drives both outcomes: a null origin marks an address for which no value
 * may come back.
 */
#include <gtest/gtest.h>

#include "platform/engine/web/Url.h"

namespace {

using engine::web::parseUrl;

TEST(Url, AddressesSplitIntoOriginAndTargetAndBadOnesAreRefused) {
  struct Case {
    const char* text;
    const char* origin;  // nullptr: refused
    const char* target;
  };
  // The accepted rows fix the normal form: the scheme is lower-cased but the host keeps its case,
  // a missing port becomes 80 or 443, a missing path becomes "/", and the fragment is dropped
  // while the query stays.
  const Case cases[] = {
      {"https://example.org/login.php", "https://example.org:443", "/login.php"},
      {"HTTP://Example.org", "http://Example.org:80", "/"},
      {"http://127.0.0.1:8080/a/b?x=1#part", "http://127.0.0.1:8080", "/a/b?x=1"},
      {"http://host?q=1", "http://host:80", "/?q=1"},
      {"https://[::1]:8443/p", "https://[::1]:8443", "/p"},
      {"ftp://example.org/file", nullptr, nullptr},
      {"example.org/login.php", nullptr, nullptr},
      {"http://user:pw@example.org/", nullptr, nullptr},
      {"http://example.org:0/", nullptr, nullptr},
      {"http://example.org:99999/", nullptr, nullptr},
      {"http://example.org:80x/", nullptr, nullptr},
      {"http:///path", nullptr, nullptr},
      {"http://exa mple.org/", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto url = parseUrl(c.text);
    // Fatal, so the comparisons below never read an empty result or build a string from a null
    // origin.
    ASSERT_EQ(url.has_value(), c.origin != nullptr);
    if (!url) continue;
    EXPECT_EQ(url->origin(), c.origin);
    EXPECT_EQ(url->target, c.target);
  }
  EXPECT_EQ(parseUrl("https://h/p?token=secret")->withoutQuery(), "https://h:443/p");
}

}  // namespace
