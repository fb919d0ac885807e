/*
 * Picks the settings path: a file named in the options wins without an existence check, and a
 * failed lookup counts as absent.
 */
#include "SettingsFile.h"

#include "Options.h"

namespace app {

std::filesystem::path settingsFilePath(const Options& options, const std::filesystem::path& dataDir) {
  if (!options.settingsFile.empty()) return options.settingsFile;
  std::error_code ec;
  return std::filesystem::exists(dataDir / "settings.json", ec) ? dataDir / "settings.json" : std::filesystem::path();
}

}  // namespace app
