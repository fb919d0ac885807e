#pragma once
// The data files of a folder of the assets, in name order.
#include <filesystem>
#include <vector>

namespace kitrace {

// The folder's ".json" files, sorted; a folder that cannot be read is a kit::DataError.
std::vector<std::filesystem::path> jsonFiles(const std::filesystem::path& folder);

}  // namespace kitrace
