#pragma once
// The player's profile: nickname, money, paint colour per car, best results, the region token of
// online play and the tracks completed. Everything lives in the engine's preference store, so it
// survives restarts; reads and writes go to the current engine's store.
#include <string>

#include "platform/engine/ui/Event.h"

namespace kit {

class PlayerProfile {
 public:
  static constexpr const char* nicknameKey = "nn";

  // The first read stores the default "Player {0}" with a random whole number in 0 .. 99998.
  static std::string nickname();
  static void setNickname(const std::string& nickname);

  static int money();
  // Every change of the money notifies moneyChanged with the new value.
  static void setMoney(int money);
  static void addMoney(int amount);
  // Takes the price when the money covers it; false (and nothing changes) otherwise.
  static bool trySpend(int price);
  static engine::ui::Event<int>& moneyChanged();

  // The stored colour of a car, always within 0 .. colorCount - 1 (0 when never stored or when
  // the stored one no longer exists).
  static int colorIndex(const std::string& carCaption, int colorCount);
  static void setColorIndex(const std::string& carCaption, int index);

  // Best results, updated by recordRace.
  static int totalScore();
  static int bestScore();
  static std::string bestScoreCar();
  static float bestRaceTime();  // seconds; 0 while no race was finished
  static float totalDistance();  // metres
  // Adds a finished or abandoned race: the score to the total, the distance driven; a better
  // score or, when finished, a shorter time becomes the best; a finished race completes the track.
  static void recordRace(const std::string& carCaption, const std::string& trackName, int score, float raceTime,
                         float distance, bool finished);

  static bool trackCompleted(const std::string& trackName);

  // Content bought with money stays unlocked.
  static bool contentUnlocked(const std::string& contentId);
  static void setContentUnlocked(const std::string& contentId);

  // The region token of online play; empty means the best region.
  static std::string serverToken();
  static void setServerToken(const std::string& token);
};

}  // namespace kit
