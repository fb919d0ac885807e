#pragma once
// Where the game's data files live: the folder set by setAssetFolder, else the one named by the
// environment variable RACING_ASSETS, else the assets/ folder of the source tree the build came from.
#include <filesystem>

namespace kit {

std::filesystem::path assetFolder();
void setAssetFolder(std::filesystem::path folder);

}  // namespace kit
