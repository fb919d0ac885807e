/*
 * Lists the JSON files directly inside one folder, sorted by path.
 */
#include "content/kit-race/DataFiles.h"

#include <algorithm>

#include "platform/kit/DataError.h"

namespace kitrace {

std::vector<std::filesystem::path> jsonFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // A folder that cannot be opened yields an empty loop, so the failure is only noticed here.
  if (error) throw kit::DataError(folder.string() + ": " + error.message());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace kitrace
