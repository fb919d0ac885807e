#pragma once
// A coin on the track.
namespace arcade {

class DestroyCoin {
 public:
  // A coin was taken and the race HUD has not counted it yet.
  static inline bool IsScore = false;
};

}  // namespace arcade
