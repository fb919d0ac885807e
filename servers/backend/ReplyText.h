#pragma once

#include "servers/backend/HttpTypes.h"

#include <string>

namespace racing::server {

// The reason phrase of a status ("Too Many Requests"); the JSON error bodies carry it as "Status".
const char* reasonPhrase(int status);

// The reply as it goes on the wire: status line, headers, body.
std::string replyText(const HttpReply& reply, bool keepAlive);

}  // namespace racing::server
