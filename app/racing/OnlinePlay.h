#pragma once
// Online play for the whole run: the room server named by --rooms, else the regions of the
// settings file ("roomRegions": {"eu": "rooms-eu.example.org:5055", ...}), else a racing-rooms of
// the game's own beside this program.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rooms/client/RoomTypes.h"

namespace engine {
class Engine;
}
namespace multiplayer {
class OnlineSession;
}

namespace app {

struct Options;

inline constexpr const char* roomRegionsSetting = "roomRegions";

// The regions to play on (none: run a local server). Returns the reason when --rooms or the
// settings file's list is not usable.
std::optional<std::string> resolveRoomRegions(const Options& options, const std::filesystem::path& dataDir,
                                              std::vector<rooms::RegionAddress>& regions);

// The client's identity, version and serialisation rate come from the settings asset.
std::unique_ptr<multiplayer::OnlineSession> startOnlinePlay(engine::Engine& engine,
                                                            std::vector<rooms::RegionAddress> regions,
                                                            const std::filesystem::path& dataDir);

}  // namespace app
