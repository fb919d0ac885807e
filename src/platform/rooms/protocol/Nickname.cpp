/*
 * Decodes a nickname one UTF-8 character at a time and refuses the whole name at the first bad
 * one; an empty name passes.
 */
#include "platform/rooms/protocol/Nickname.h"

#include <cstdint>

#include "platform/rooms/protocol/Limits.h"

namespace rooms {

bool isValidNickname(std::string_view nickname) {
  if (nickname.size() > limits::MaxNicknameBytes) return false;
  std::size_t i = 0;
  while (i < nickname.size()) {
    auto lead = static_cast<std::uint8_t>(nickname[i]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > nickname.size()) return false;
    // Keeps the data bits of the lead byte. For e2 82 ac that is 0xe2 & 0x0f = 2, and the two
    // following bytes make it 0x20ac.
    std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
      auto next = static_cast<std::uint8_t>(nickname[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = code << 6 | (next & 0x3f);
    }
    // The lowest code that needs each length; c0 80 decodes to 0 in two bytes and is refused as
    // overlong.
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    if (code < 0x20 || (code >= 0x7f && code <= 0x9f)) return false;  // control characters
    i += length;
  }
  return true;
}

}  // namespace rooms
