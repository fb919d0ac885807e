#pragma once
// The racing program's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::string> script;     // a file, or "-" for standard input
  std::optional<std::uint32_t> seed;     // none: from the clock
  std::filesystem::path dataDir;         // empty: the user's data folder
  std::optional<std::string> backendUrl;     // the accounts server; none: the settings file's, else a local one
  std::optional<std::string> backendCaFile;  // certificates trusted for HTTPS
  bool insecureBackend = false;              // allow a plain-http accounts server on another host
  std::filesystem::path settingsFile;        // empty: <data folder>/settings.json when it exists
  std::string rooms;                     // HOST:PORT of a room server; empty: the settings file's regions, else a local one
  std::string roomsRegion = "local";     // the region token that server serves
  std::optional<std::string> recordFile;  // the self-play's race is written here
  std::optional<std::string> replayFile;  // the self-play's race is driven from here
};

// Parses the arguments. Returns the exit status when the program should stop at once (--help:
// 0, a bad argument: 2, after CLI11 printed why).
std::optional<int> parseOptions(int argc, char** argv, Options& options);

}  // namespace app
