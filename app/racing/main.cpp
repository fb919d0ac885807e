// racing: builds the engine, registers the scenes, picks headless or windowed, connects the accounts
// service (starting a local one when none is configured), then runs the automation console script,
// the self-play or the game until it quits.
#include <fstream>
#include <iostream>
#include <memory>

#include "AccountsServices.h"
#include "AccountsSettings.h"
#include "BackendCommand.h"
#include "ConsoleCommands.h"
#include "OnlinePlay.h"
#include "Options.h"
#include "RaceTape.h"
#include "RoomConnection.h"
#include "SelfPlay.h"
#include "WindowedHost.h"
#include "content/cars/GarageCars.h"
#include "content/kit-race/KitRaceScenes.h"
#include "content/menus/GameSound.h"
#include "content/menus/MenuTemplates.h"
#include "content/scenes/SceneRegistration.h"
#include "multiplayer/session/OnlineSession.h"
#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InputBindings.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Host.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/DataError.h"
#include "platform/kit/KitSettings.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// The kit race scenes take the build indices after the game's own.
constexpr int kitRaceFirstBuildIndex = 19;

// Returns the script's exit status, or 2 when the file cannot be opened. The registry and session
// live only for this call, while the commands keep using the host and the accounts service, which
// the caller owns.
int runScript(const std::string& file, engine::Engine& engine, host::Host& host, host::FrameLoop& loop,
              app::AccountsServices& accounts) {
  console::CommandRegistry registry;
  app::addConsoleCommands(registry);
  app::addScreenshotCommand(registry, host);
  app::addBackendCommand(registry, accounts);
  // The session moves the game forward only through this callback, one fixed step at a time, so a
  // script's progress does not depend on the wall clock.
  console::Session session(engine, registry, [&loop] { loop.stepFixed(); }, std::cout, std::cerr);
  // The script starts where a player does: in the first frame, the splash scene loaded.
  loop.stepFixed();
  // A single dash means the script comes from standard input.
  if (file == "-") return session.run(std::cin);
  std::ifstream script(file);
  if (!script) {
    std::cerr << "racing: cannot read the script '" << file << "'\n";
    return 2;
  }
  return session.run(script);
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  if (const std::optional<int> status = app::parseOptions(argc, argv, options)) return *status;

  const std::unique_ptr<app::RaceTape> tape = app::RaceTape::fromOptions(options, std::cerr);
  engine::EngineOptions engineOptions;
  // A replay picks the recorded race's car and track: the seed is the tape's.
  const std::optional<std::uint32_t> seed = tape != nullptr ? std::optional(tape->seed()) : options.seed;
  engineOptions.seed = seed;
  engineOptions.dataDir = options.dataDir.empty() ? engine::PreferenceStore::defaultDataDir() : options.dataDir;
  app::AccountsSettings accountsSettings;
  if (const auto problem = app::resolveAccountsSettings(options, engineOptions.dataDir, accountsSettings)) {
    std::cerr << "racing: " << *problem << "\n";
    return 2;
  }
  std::vector<rooms::RegionAddress> roomRegions;
  if (const auto problem = app::resolveRoomRegions(options, engineOptions.dataDir, roomRegions)) {
    std::cerr << "racing: " << *problem << "\n";
    return 2;
  }
  engine::Engine engine(engineOptions);
  engine::ConsoleLogSink logToStderr(stderr);
  engine.log().addSink(logToStderr);
  // The player's keys before the first frame reads them; a damaged entry's warning goes to stderr.
  engine::InputBindings::load(engine.preferences(), engine.log());

  physics::PhysicsWorld physicsWorld(engine);
  try {
    content::registerScenes(engine.scenes());
    kit::KitSettings::get();
    menucontent::registerMenuTemplates();
    menucontent::startGameSound();
    kitrace::registerKitRaceScenes(engine.scenes(), kitRaceFirstBuildIndex, kit::assetFolder());
    content::registerShowroomScene(engine.scenes());
    garagecars::registerGarageCarTemplates(kit::assetFolder() / "garage-cars");
  } catch (const kit::DataError& error) {
    std::cerr << "racing: " << error.what() << '\n';
    return 2;
  }
  const std::unique_ptr<multiplayer::OnlineSession> online =
      app::startOnlinePlay(engine, std::move(roomRegions), engineOptions.dataDir);
  const app::RoomConnection roomConnection(online.get());
  const std::unique_ptr<host::Host> host = app::pickHost(options, engine);
  host::FrameLoop loop(engine, *host);
  std::unique_ptr<app::AccountsServices> accounts;
  try {
    accounts = std::make_unique<app::AccountsServices>(accountsSettings, engineOptions.dataDir, engine.log(), loop,
                                                       !host->realTime());
  } catch (const std::exception& failure) {
    std::cerr << "racing: no accounts service: " << failure.what() << "\n";
    engine.log().removeSink(logToStderr);
    return 1;
  }
  engine.scenes().loadScene(0);

  int status = 0;
  if (options.script) {
    status = runScript(*options.script, engine, *host, loop, *accounts);
  } else if (!host->realTime()) {
    status = app::runSelfPlay(loop, engine, app::selfPlaySteps(seed, tape.get()), std::cout);
    if (status == 0 && tape != nullptr && tape->failed()) status = 1;
  } else {
    loop.run();
  }
  engine.applicationQuit();
  engine.shutdown();
  engine.log().removeSink(logToStderr);
  return status;
}
