// Fuzzes the accounts server's request reader. The input is read twice: whole, and in pieces whose sizes
// come from the input itself, as a trickling peer would send it. Both readings must see the same
// requests, a complete request never takes more bytes than there are, and no body passes the limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "servers/backend/RequestParser.h"

namespace {

using racing::server::ParsedRequest;
using racing::server::RequestReader;

constexpr racing::server::ParseLimits kLimits{2048, 1024};

struct Seen {
  ParsedRequest::State state;
  int refusal;
  std::string method, path, body, ticket;
  bool operator==(const Seen&) const = default;
};

// Every request the reader yields for `input` delivered in the given piece sizes, then where it stopped.
std::vector<Seen> readAll(std::string_view input, const std::vector<std::size_t>& pieces) {
  RequestReader reader(kLimits);
  std::vector<Seen> seen;
  std::size_t at = 0, piece = 0;
  while (at < input.size()) {
    const std::size_t length = std::min(input.size() - at, pieces.empty() ? input.size() : pieces[piece++ % pieces.size()]);
    reader.append(input.substr(at, length));
    at += length;
    while (reader.current().state == ParsedRequest::State::Complete) {
      const ParsedRequest taken = reader.take();
      if (taken.request.body.size() > kLimits.maxBodyBytes) std::abort();
      if (taken.consumed == 0 || taken.consumed > input.size()) std::abort();
      seen.push_back({taken.state, 0, taken.request.method, taken.request.path, taken.request.body, taken.request.ticket});
    }
    if (reader.current().state == ParsedRequest::State::Refused) break;
  }
  seen.push_back({reader.current().state, reader.current().refusal, "", "", "", ""});
  return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte sets the pieces: 1 to 16 bytes each, cycling through the next few bytes' values.
  const std::size_t count = 1 + data[0] % 4;
  std::vector<std::size_t> pieces;
  for (std::size_t i = 1; i <= count && i < size; ++i) pieces.push_back(1 + data[i] % 16);
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (readAll(input, {}) != readAll(input, pieces)) std::abort();
  return 0;
}
