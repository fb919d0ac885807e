#pragma once
// The error report split the way the screens read it: at every line break and every colon. For a
// refused registration that gives the API path, the message with its leading blank, then each
// invalid field's name and message (with its leading blank).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Script::LoginFramwork {

std::vector<std::string> reportPieces(const std::string& report);

// The piece at the index, none when the report has fewer pieces.
std::optional<std::string> pieceAt(const std::vector<std::string>& pieces, std::size_t index);

}  // namespace Orvane::Script::LoginFramwork
