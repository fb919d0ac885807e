#pragma once
// How the room client asks the game to load a level for the whole room, and reads its progress.
#include <string>

namespace rooms {

class LevelLoader {
 public:
  virtual ~LevelLoader() = default;
  virtual void loadLevel(const std::string& name) = 0;
  virtual float progress() const = 0;  // 0..1; 1 once the level is active
};

}  // namespace rooms
