/*
 * Cuts a report at every colon and line break, keeping empty pieces, so n separators give n + 1
 * pieces.
 */
#include "backend-client/ClientFixture.h"

namespace racing::testing {

std::vector<std::string> screenPieces(const std::string& report) {
    std::vector<std::string> pieces(1);
    for (const char c : report) {
        if (c == '\n' || c == ':') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

}  // namespace racing::testing
