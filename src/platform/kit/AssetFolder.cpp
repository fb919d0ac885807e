/*
 * Keeps one process-wide override path in a function-local static; while it is empty, as at the
 * start, lookups fall through to the environment and then the compiled-in path.
 */
#include "platform/kit/AssetFolder.h"

#include <cstdlib>

namespace kit {
namespace {
std::filesystem::path& chosenFolder() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

std::filesystem::path assetFolder() {
  if (!chosenFolder().empty()) return chosenFolder();
  if (const char* fromEnvironment = std::getenv("RACING_ASSETS"); fromEnvironment != nullptr && *fromEnvironment) {
    return fromEnvironment;
  }
  return RACING_SOURCE_ASSETS;
}

void setAssetFolder(std::filesystem::path folder) { chosenFolder() = std::move(folder); }

}  // namespace kit
