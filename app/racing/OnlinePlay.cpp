/*
 * Works out which room servers a run plays on and builds the online session from them.
 * resolveRoomRegions fills the list from the command line or the settings file and returns a text
 * when an entry cannot be used. startOnlinePlay takes ownership of a list of regions and adds the
 * client settings, the local server's program, log and key, and the ticket source.
 */
#include "OnlinePlay.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "GameRoomTickets.h"
#include "Options.h"
#include "SettingsFile.h"
#include "multiplayer/session/OnlineSession.h"
#include "multiplayer/session/RoomServiceSettings.h"
#include "platform/engine/Engine.h"
#include "platform/kit/DataError.h"
#include "platform/kit/KitSettings.h"
#include "platform/process/ListeningProcess.h"
#include "platform/tickets/KeyFiles.h"

namespace app {
namespace {

std::optional<std::string> readRoomRegions(const std::filesystem::path& file,
                                           std::vector<rooms::RegionAddress>& regions) {
  std::ifstream in(file);
  // With exceptions off, a missing or malformed file gives a discarded value, which is not an
  // object, so the next check ends with no regions.
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (!document.is_object() || !document.contains(roomRegionsSetting)) return std::nullopt;  // the accounts say why
  const nlohmann::json& list = document[roomRegionsSetting];
  const std::string where = file.string() + ": " + roomRegionsSetting;
  if (!list.is_object()) return where + " must map region tokens to HOST:PORT texts";
  for (const auto& [token, address] : list.items()) {
    if (!address.is_string()) return where + "." + token + " must be a HOST:PORT text";
    std::string error;
    auto region = multiplayer::parseRoomsAddress(address.get<std::string>(), token, error);
    if (!region) return where + "." + token + ": " + error;
    // Entries are added as they pass, so a bad later one returns its reason with the earlier ones
    // still in the list.
    regions.push_back(*region);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> resolveRoomRegions(const Options& options, const std::filesystem::path& dataDir,
                                              std::vector<rooms::RegionAddress>& regions) {
  regions.clear();
  // --rooms wins outright: the settings file is not opened for regions.
  if (!options.rooms.empty()) {
    std::string error;
    auto region = multiplayer::parseRoomsAddress(options.rooms, options.roomsRegion, error);
    if (!region) return "--rooms: " + error;
    regions.push_back(*region);
    return std::nullopt;
  }
  const std::filesystem::path file = settingsFilePath(options, dataDir);
  return file.empty() ? std::nullopt : readRoomRegions(file, regions);
}

std::unique_ptr<multiplayer::OnlineSession> startOnlinePlay(engine::Engine& engine,
                                                            std::vector<rooms::RegionAddress> regions,
                                                            const std::filesystem::path& dataDir) {
  multiplayer::OnlineSessionOptions online;
  try {
    online.client = multiplayer::roomClientSettings(kit::KitSettings::get().section(multiplayer::RoomServiceSection));
  } catch (const kit::DataError& error) {
    engine.log().error(std::string("the room service settings are not usable: ") + error.what());
    online.client = multiplayer::roomClientSettings(nullptr);
  }
  // Set after the try block, because both branches assign the whole client and would overwrite the
  // regions.
  online.client.regions = std::move(regions);
  online.localServerProgram = process::besideThisProgram("racing-rooms");
  std::error_code madeFolder;
  // create_directories returns false for a folder that already exists; the error code tells that
  // from a failure.
  if (!dataDir.empty() && (std::filesystem::create_directories(dataDir, madeFolder) || !madeFolder)) {
    online.localServerLog = (dataDir / "racing-rooms.log").string();
    // The local room server trusts the public half of the pair the local accounts server signs with.
    if (ensureLocalTicketPair(dataDir, engine.log())) online.localServerTicketKey = dataDir / tickets::PublicKeyFileName;
  }
  online.client.ticketSource = accountsTicketSource();
  return std::make_unique<multiplayer::OnlineSession>(engine, std::move(online));
}

}  // namespace app
