#pragma once
// CRC-32 (the polynomial of zip and PNG), so a damaged replay file is told from a good one.
#include <cstdint>
#include <string_view>

namespace kit::replay {

std::uint32_t crc32(std::string_view bytes) noexcept;

}  // namespace kit::replay
