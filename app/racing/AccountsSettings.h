#pragma once
// Where the game finds its accounts service, and the login settings: from the settings file
// (<data folder>/settings.json when there is one, or --settings FILE), flags winning over it.
// Without an accounts address the game starts its own local server.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct AccountsSettings {
  std::string backendUrl;     // empty: start a local racing-backend
  std::string backendCaFile;  // certificates trusted for HTTPS (accounts and form log-in); empty: the system's
  std::string titleId = "7C3A1";
  std::string customId = "RacingSharedAccount";  // the one shared account of the custom-identifier log-in
  std::string formLoginUrl;   // the form log-in endpoint (HTTPS); empty: none
};

struct Options;

// The settings file (the one named by --settings, else <data folder>/settings.json when it
// exists) with the command line's flags over it; the addresses are checked. Returns the reason
// on failure.
std::optional<std::string> resolveAccountsSettings(const Options& options, const std::filesystem::path& dataDir,
                                                   AccountsSettings& settings);

// Reads the JSON settings file over the defaults. Unknown keys and values that are not texts are
// errors, so a misspelt setting never passes silently. Returns the reason on failure.
std::optional<std::string> readAccountsSettings(const std::filesystem::path& file, AccountsSettings& settings);

}  // namespace app
