#pragma once
// The automation console's commands of online play:
//   net                                       the connection, region, ping and room in one line
//   net-condition DELAY_MS JITTER_MS LOSS_PERCENT   the room client's added delay, jitter and loss
//   net-connect [TOKEN] [S]                   connect (to region TOKEN, else the best) and wait
//   net-room NAME [S]                         join room NAME, creating it when there is none, and wait
// The waits are for the network and so in real time, S seconds at most (default 30).
namespace console {
class CommandRegistry;
}

namespace multiplayer {

void addNetCommands(console::CommandRegistry& registry);

}  // namespace multiplayer
