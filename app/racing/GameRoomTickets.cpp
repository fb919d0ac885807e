/*
 * Connects room tickets to the accounts service: a ticket source that asks the signed-in client,
 * and the making of the local key pair. An answer carries either a ticket or an error text, with
 * the other left empty.
 */
#include "GameRoomTickets.h"

#include <utility>

#include "foundation/AccountsClientSlot.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendError.h"
#include "platform/engine/Log.h"
#include "platform/tickets/KeyFiles.h"

namespace app {

rooms::TicketSource accountsTicketSource() {
  namespace backend = racing::backend;
  return [](const std::string& region, const std::string& sessionKey, std::function<void(rooms::TicketAnswer)> answer) {
    // The client is looked up on each request, not when the source is made, so a later sign-in or
    // a cleared slot is noticed.
    backend::BackendClient* accounts = foundation::accountsClient();
    if (accounts == nullptr || !accounts->isSignedIn()) {
      answer({"", "sign in to play online: room tickets come from the accounts service"});
      return;
    }
    accounts->getRoomTicket(
        region, sessionKey, [answer](const backend::RoomTicketResult& result) { answer({result.ticket, ""}); },
        [answer](const backend::BackendError& error) { answer({"", backend::errorReport(error)}); });
  };
}

bool ensureLocalTicketPair(const std::filesystem::path& dataDir, engine::Log& log) {
  const auto pair = tickets::loadOrCreateKeyPair(dataDir);
  if (!pair.key) log.error("room tickets are unavailable: " + pair.error);
  return pair.key.has_value();
}

}  // namespace app
