#pragma once
// The best lap of each track on this device: one best-lap file per track in a folder of the data
// folder, named after the track.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "platform/kit/replay/LapRecording.h"

namespace kit::replay {

class BestLapStore {
 public:
  explicit BestLapStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // "<data folder>/best-laps"; empty when the engine keeps its preferences in memory (tests).
  static std::filesystem::path folderIn(const std::filesystem::path& dataFolder);

  std::filesystem::path fileOf(const std::string& track) const;
  // No file: nothing, and no reason. A damaged, foreign or other track's file: the reason.
  struct Loaded {
    std::optional<LapRecording> lap;
    std::string refusal;
  };
  Loaded load(const std::string& track) const;
  // The reason when it could not be written.
  std::optional<std::string> save(const LapRecording& lap) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace kit::replay
