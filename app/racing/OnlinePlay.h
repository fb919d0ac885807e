#pragma once
// Online play for the whole run: the room server named by --rooms, else the regions of the
// settings file, else a racing-rooms of the game's own beside this program.
#include <filesystem>
#include <memory>

namespace engine {
class Engine;
}
namespace multiplayer {
class OnlineSession;
}

namespace app {

struct Options;

// Null, with a line on the error stream, when --rooms names no usable address.
std::unique_ptr<multiplayer::OnlineSession> startOnlinePlay(engine::Engine& engine, const Options& options,
                                                            const std::filesystem::path& dataDir);

}  // namespace app
