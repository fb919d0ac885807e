#pragma once
// --record and --replay: the race the self-play drives is written to a race recording, or driven
// again from one. Both seed the race's random numbers as it opens (the recording keeps the seed),
// so what the menus drew before does not change the race. A replay file that is damaged, foreign
// or of another track is refused with one line, and the race goes on with the AI at the wheel.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

#include "platform/kit/replay/InputRecording.h"

namespace engine {
class Engine;
}
namespace kit::replay {
class InputRecorder;
class InputReplayer;
}  // namespace kit::replay

namespace app {

struct Options;

class RaceTape {
 public:
  // Nothing when neither option is given. A refused replay file is reported on `err` here.
  static std::unique_ptr<RaceTape> fromOptions(const Options& options, std::ostream& err);
  ~RaceTape();

  // The seed of the menus' choices and of the race: --seed, the recording's for a replay, else one
  // drawn at random.
  std::uint32_t seed() const;
  // Just before the race opens.
  void beforeRace(engine::Engine& engine);
  // After every frame of the race: takes the player's car as soon as it stands on the grid.
  void follow(engine::Engine& engine, std::ostream& err);
  // Once the race has ended: writes the recording, or says how much of the replay was played.
  void finish(std::ostream& out, std::ostream& err);
  // True when a recording was asked for and not written.
  bool failed() const noexcept { return failed_; }

 private:
  RaceTape() = default;

  std::filesystem::path recordFile_;
  std::optional<kit::replay::InputRecording> replay_;
  std::uint32_t seed_ = 0;
  bool attached_ = false;
  bool failed_ = false;
  std::unique_ptr<kit::replay::InputRecorder> recorder_;
  std::unique_ptr<kit::replay::InputReplayer> replayer_;
};

}  // namespace app
