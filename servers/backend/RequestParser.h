#pragma once

#include "servers/backend/HttpTypes.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace racing::server {

struct ParseLimits {
    std::size_t maxHeaderBytes = 16 * 1024;
    std::size_t maxBodyBytes = 16 * 1024;
};

// One HTTP/1.x request read from the front of a buffer.
struct ParsedRequest {
    enum class State { NeedMore, Complete, Refused };
    State state = State::NeedMore;
    HttpRequest request;       // when Complete (address left empty for the caller)
    std::size_t consumed = 0;  // bytes of the buffer it took, when Complete
    bool keepAlive = true;
    bool expectsContinue = false;  // headers are in, the body is not, and the client waits for 100
    int refusal = 0;               // HTTP status when Refused: 400, 413 or 431
};

// Only Content-Length bodies are taken (no chunked uploads); header names ignore case.
ParsedRequest parseRequest(std::string_view buffer, const ParseLimits& limits);

// "a=1&b=x%20y+z" into its fields, percent and plus decoded; a malformed escape is kept as it is.
std::multimap<std::string, std::string> decodeForm(std::string_view text);

}  // namespace racing::server
