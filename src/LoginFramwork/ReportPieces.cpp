/*
 * Cuts an error report into pieces at line breaks and colons, and reads a piece by index without
 * running past the end.
 */
#include "LoginFramwork/ReportPieces.h"

namespace Orvane::Script::LoginFramwork {

std::vector<std::string> reportPieces(const std::string& report) {
  // The list starts with one piece, so an empty report still gives one empty piece; "a: b" gives
  // "a" and " b".
  std::vector<std::string> pieces(1);
  for (char c : report) {
    if (c == '\n' || c == ':') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::optional<std::string> pieceAt(const std::vector<std::string>& pieces, std::size_t index) {
  if (index >= pieces.size()) return std::nullopt;
  return pieces[index];
}

}  // namespace Orvane::Script::LoginFramwork
