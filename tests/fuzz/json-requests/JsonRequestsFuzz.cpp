// Fuzzes the accounts server's JSON request readers: the input is a request body. Every reader either
// gives what its call needs, within the bounds it promises, or refuses with an answer for the client;
// anything else thrown escapes and is reported as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "servers/backend/ApiError.h"
#include "servers/backend/ApiRequests.h"
#include "servers/backend/JsonFields.h"

namespace {

using namespace racing::server;

template <class Read>
void refusedOrRead(Read read) {
  try {
    read();
  } catch (const ApiErrorException& refused) {
    if (refused.error.httpCode < 400 || refused.error.httpCode > 499) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  refusedOrRead([&] { titledBody(text, "7C3A1"); });
  nlohmann::json body;
  try {
    body = parseObject(text);
  } catch (const ApiErrorException&) {
    return 0;
  }
  refusedOrRead([&] { readEmailLogin(body); });
  refusedOrRead([&] { readCustomIdLogin(body); });
  refusedOrRead([&] { readProviderLogin(body, "AccessToken"); });
  refusedOrRead([&] { readRegistration(body); });
  refusedOrRead([&] { readRecoveryMail(body); });
  refusedOrRead([&] { readRoomTicketRequest(body); });
  refusedOrRead([&] {
    const StatisticsUpdateRequest update = readStatisticsUpdate(body);
    if (update.statistics.empty() || update.statistics.size() > 25) std::abort();
    for (const auto& statistic : update.statistics) {
      if (statistic.value < INT32_MIN || statistic.value > INT32_MAX || statistic.name.empty()) std::abort();
    }
  });
  refusedOrRead([&] {
    const LeaderboardRequest board = readLeaderboardRequest(body);
    if (board.startPosition < 0 || board.maxResults < 1 || board.maxResults > 100) std::abort();
  });
  return 0;
}
