#include "OnlinePlay.h"

#include <iostream>

#include "Options.h"
#include "multiplayer/session/OnlineSession.h"
#include "multiplayer/session/RoomServiceSettings.h"
#include "platform/engine/Engine.h"
#include "platform/kit/DataError.h"
#include "platform/kit/KitSettings.h"
#include "platform/process/ListeningProcess.h"

namespace app {

std::unique_ptr<multiplayer::OnlineSession> startOnlinePlay(engine::Engine& engine, const Options& options,
                                                            const std::filesystem::path& dataDir) {
  multiplayer::OnlineSessionOptions online;
  try {
    online.client = multiplayer::roomClientSettings(kit::KitSettings::get().section(multiplayer::RoomServiceSection));
  } catch (const kit::DataError& error) {
    engine.log().error(std::string("the room service settings are not usable: ") + error.what());
    online.client = multiplayer::roomClientSettings(nullptr);
  }
  if (!options.rooms.empty()) {
    std::string error;
    auto region = multiplayer::parseRoomsAddress(options.rooms, options.roomsRegion, error);
    if (!region) {
      std::cerr << "racing: --rooms: " << error << '\n';
      return nullptr;
    }
    online.client.regions = {*region};
  }
  online.localServerProgram = process::besideThisProgram("racing-rooms");
  std::error_code madeFolder;
  if (!dataDir.empty() && (std::filesystem::create_directories(dataDir, madeFolder) || !madeFolder)) {
    online.localServerLog = (dataDir / "racing-rooms.log").string();
  }
  return std::make_unique<multiplayer::OnlineSession>(engine, std::move(online));
}

}  // namespace app
