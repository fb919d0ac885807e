#pragma once
// What a nickname may hold: at most 64 bytes of valid UTF-8 without control characters. The player picks it;
// the server refuses others, so every screen can show what it gets.
#include <string_view>

namespace rooms {

bool isValidNickname(std::string_view nickname);

}  // namespace rooms
