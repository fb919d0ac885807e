/*
 * Describes the server's command line to a ListeningProcess and reports the address that process
 * ended up with.
 */
#include "multiplayer/session/LocalRoomServer.h"

namespace multiplayer {

// Port 0 asks the system for a free port, so the real number must be read from process_ after
// start().
LocalRoomServer::LocalRoomServer(std::filesystem::path program, std::string logFile,
                                 const std::filesystem::path& ticketKeyFile)
    : process_({"the local room server",
                program.string(),
                {"--listen", "127.0.0.1:0", "--region", Region, "--stats-every", "60", "--ticket-key-file",
                 ticketKeyFile.string()},
                std::move(logFile),
                {},
                std::chrono::milliseconds(10000)}) {}

void LocalRoomServer::start() { process_.start(); }

rooms::RegionAddress LocalRoomServer::region() const { return {Region, process_.host(), process_.port()}; }

}  // namespace multiplayer
