#pragma once

#include <cstdint>
#include <string>

namespace racing::server {

// "Tue, 02 Jan 2024 15:04:05 +0000" for the given microseconds since the epoch.
std::string mailDate(std::int64_t micros);

}  // namespace racing::server
