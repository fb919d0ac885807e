#pragma once
// Connecting again after a disconnect: the room client disconnects asynchronously and ignores a
// connect until it is done, so the connect waits for the disconnected callback.
namespace rooms {
class RoomService;
}

namespace multiplayer {

// Disconnects when connected, then connects with the client's current settings (at once when it
// is disconnected already, else once the disconnect has finished).
void reconnect(rooms::RoomService& service);

}  // namespace multiplayer
