/*
 * Keeps one unowned pointer for the whole program; registering again replaces it, and nullptr
 * clears it.
 */
#include "race/results/OnlineConnection.h"

namespace race {

namespace {
OnlineConnection* registered = nullptr;
}

OnlineConnection* onlineConnection() noexcept { return registered; }
void setOnlineConnection(OnlineConnection* connection) noexcept { registered = connection; }

}  // namespace race
