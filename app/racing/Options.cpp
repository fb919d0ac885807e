/*
 * Turns the command line into an Options value with CLI11. Some options are bound straight to
 * their fields, while the others land in locals that are copied only after parsing and the
 * cross-check have passed. A returned status therefore means the caller should stop, not use the
 * partly filled Options.
 */
#include "Options.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> parseOptions(int argc, char** argv, Options& options) {
  CLI::App cli{"racing: an arcade car-racing game. Headless without a script, it plays by itself."};
  cli.add_flag("--headless", options.headless, "run without a window");
  std::string script;
  cli.add_option("--script", script,
                 "run the automation console on FILE ('-' reads standard input); see docs/console.md")
      ->type_name("FILE|-");
  // Every number is a valid seed, 0 included, so the option's count and not its value decides
  // later whether one was given.
  std::uint32_t seed = 0;
  CLI::Option* seedOption = cli.add_option("--seed", seed, "seed of the game's random numbers (default: the clock)");
  std::string dataDir;
  cli.add_option("--data-dir", dataDir, "folder for all of the game's files (default: $XDG_DATA_HOME/racing)")
      ->type_name("DIR");
  std::string backendUrl;
  CLI::Option* backendOption = cli.add_option(
      "--backend", backendUrl, "the accounts server (default: the settings file's, else a local racing-backend)");
  backendOption->type_name("URL");
  std::string backendCaFile;
  CLI::Option* caOption =
      cli.add_option("--backend-ca", backendCaFile, "certificates to trust for HTTPS instead of the system's");
  caOption->type_name("FILE");
  cli.add_flag("--insecure-backend", options.insecureBackend,
               "allow a plain http:// accounts server on another host (passwords then cross the network unencrypted)");
  std::string settingsFile;
  cli.add_option("--settings", settingsFile, "the settings file (default: settings.json in the data folder, if any)")
      ->type_name("FILE");
  cli.add_option("--rooms", options.rooms,
                 "room server to play online on (default: the settings file's regions, else a local racing-rooms)")
      ->type_name("HOST:PORT");
  cli.add_option("--rooms-region", options.roomsRegion, "the region token the --rooms server serves (default: local)")
      ->type_name("TOKEN");
  std::string recordFile;
  CLI::Option* recordOption =
      cli.add_option("--record", recordFile, "write the inputs of the self-play's race to FILE (see docs/replays.md)");
  recordOption->type_name("FILE");
  std::string replayFile;
  CLI::Option* replayOption = cli.add_option(
      "--replay", replayFile, "drive the self-play's race from a recording made with --record (its seed is used)");
  // Naming both options is a parse error, which ends in the catch below.
  replayOption->type_name("FILE")->excludes(recordOption);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help arrives as an exception too: exit prints the text and returns 0 for it, while CLI11's
    // various error codes all become 2.
    const int status = cli.exit(error);
    return status == 0 ? 0 : 2;
  }
  // CLI11 is not told of this rule, so it is checked by hand: --record alone returns 2, --headless
  // --record passes.
  if ((recordOption->count() > 0 || replayOption->count() > 0) && (!options.headless || !script.empty())) {
    std::cerr << "racing: --record and --replay go with --headless and no --script (the self-play's race)\n";
    return 2;
  }
  // An empty text leaves the optional unset, the same as no --script.
  if (!script.empty()) options.script = script;
  if (seedOption->count() > 0) options.seed = seed;
  // Copied unconditionally, since an empty path already stands for not given.
  options.dataDir = dataDir;
  if (backendOption->count() > 0) options.backendUrl = backendUrl;
  if (caOption->count() > 0) options.backendCaFile = backendCaFile;
  options.settingsFile = settingsFile;
  if (recordOption->count() > 0) options.recordFile = recordFile;
  if (replayOption->count() > 0) options.replayFile = replayFile;
  return std::nullopt;
}

}  // namespace app
