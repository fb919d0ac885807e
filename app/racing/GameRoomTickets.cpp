#include "GameRoomTickets.h"

#include "platform/rooms/client/SigningTicketSource.h"
#include "platform/tickets/RoomTicket.h"

namespace app {

rooms::TicketSource gameTicketSource(const tickets::KeyPair& dataFolderPair, const std::string& appId) {
  const tickets::Nonce random = tickets::newNonce();
  static constexpr char hex[] = "0123456789abcdef";
  std::string account = "local-";
  for (std::size_t i = 0; i < 8; ++i) {
    account += hex[random[i] >> 4];
    account += hex[random[i] & 0x0F];
  }
  return rooms::signingTicketSource(dataFolderPair.secretKey, appId, {account, ""});
}

}  // namespace app
