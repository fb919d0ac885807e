/*
 * Maps a track to its file and passes laps through the sealed format, returning failures as text
 * for the caller to report.
 */
#include "platform/kit/replay/BestLapStore.h"

#include <cctype>
#include <system_error>

namespace kit::replay {

std::filesystem::path BestLapStore::folderIn(const std::filesystem::path& dataFolder) {
  return dataFolder.empty() ? std::filesystem::path{} : dataFolder / "best-laps";
}

std::filesystem::path BestLapStore::fileOf(const std::string& track) const {
  // Only letters, digits, '-' and '_' reach the file name; a track name cannot leave the folder.
  std::string name;
  // "Lake 2!" becomes "Lake_2_". The cast matters because isalnum is undefined for negative char
  // values.
  for (const char c : track) name += std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' ? c : '_';
  return folder_ / ((name.empty() ? std::string("track") : name) + ".lap");
}

BestLapStore::Loaded BestLapStore::load(const std::string& track) const {
  const std::filesystem::path file = fileOf(track);
  std::error_code error;
  // The error_code form does not throw; a failed query counts as no file.
  if (!std::filesystem::exists(file, error)) return {};
  const Opened opened = readSealed(bestLapFile, file);
  if (!opened.accepted()) return {std::nullopt, opened.refusal};
  std::optional<LapRecording> lap = decodeLap(opened.payload);
  if (!lap) return {std::nullopt, "not a usable best lap: its poses are malformed"};
  // Different names can map to one file name, so the track stored inside the lap decides.
  if (lap->track != track) return {std::nullopt, "not a usable best lap: it is of the track '" + lap->track + "'"};
  return {std::move(lap), {}};
}

std::optional<std::string> BestLapStore::save(const LapRecording& lap) const {
  return writeSealed(bestLapFile, encodeLap(lap), fileOf(lap.track));
}

}  // namespace kit::replay
