#pragma once
// The player's settings file: the one named by --settings, else <data folder>/settings.json when
// it exists; empty when there is none. Each service reads its own keys from it.
#include <filesystem>

namespace app {

struct Options;

std::filesystem::path settingsFilePath(const Options& options, const std::filesystem::path& dataDir);

}  // namespace app
