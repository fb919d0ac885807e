/*
 * Reads and writes the player's saved values directly in the running engine's preference store,
 * keeping no copy of its own. Per-car, per-track and per-content values get their keys by
 * appending the name to a prefix. Money changes all pass through setMoney, which notifies the
 * listeners, and recordRace folds one race into the totals and records.
 */
#include "platform/kit/PlayerProfile.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/kit/RunningEngine.h"

namespace kit {
namespace {

// These strings identify data already saved, so changing one makes the values stored under it
// unreachable. The same goes for a car caption or track name appended to a prefix.
constexpr const char* moneyKey = "kit.money";
constexpr const char* colorKeyPrefix = "kit.color.";
constexpr const char* totalScoreKey = "kit.totalScore";
constexpr const char* bestScoreKey = "kit.bestScore";
constexpr const char* bestScoreCarKey = "kit.bestScoreCar";
constexpr const char* bestRaceTimeKey = "kit.bestRaceTime";
constexpr const char* totalDistanceKey = "kit.totalDistance";
constexpr const char* completedKeyPrefix = "kit.completed.";
constexpr const char* unlockedKeyPrefix = "kit.unlocked.";
constexpr const char* serverTokenKey = "kit.serverToken";
constexpr int nicknameNumberLimit = 99999;

engine::Engine& currentEngine() { return runningEngine("the player profile"); }

engine::PreferenceStore& store() { return currentEngine().preferences(); }

}  // namespace

std::string PlayerProfile::nickname() {
  // The generated name is stored at once, so later reads return the same number instead of drawing
  // a new one.
  if (!store().hasKey(nicknameKey)) {
    const int number = currentEngine().random().range(0, nicknameNumberLimit);
    store().setString(nicknameKey, "Player " + std::to_string(number));
  }
  return store().getString(nicknameKey);
}

void PlayerProfile::setNickname(const std::string& nickname) { store().setString(nicknameKey, nickname); }

int PlayerProfile::money() { return store().getInt(moneyKey); }

// The value is stored before the event fires, so a listener that calls money() sees the new
// amount.
void PlayerProfile::setMoney(int money) {
  store().setInt(moneyKey, money);
  moneyChanged().invoke(money);
}

void PlayerProfile::addMoney(int amount) { setMoney(money() + amount); }

// A negative price is refused because subtracting it would add money. A price equal to the balance
// is accepted and leaves 0.
bool PlayerProfile::trySpend(int price) {
  if (price < 0 || money() < price) return false;
  setMoney(money() - price);
  return true;
}

engine::ui::Event<int>& PlayerProfile::moneyChanged() {
  static engine::ui::Event<int> event;
  return event;
}

// A stored index of 5 with four colours reads as 0, but the store is not corrected, so the choice
// returns if the car has six colours again.
int PlayerProfile::colorIndex(const std::string& carCaption, int colorCount) {
  const int index = store().getInt(colorKeyPrefix + carCaption);
  return index >= 0 && index < colorCount ? index : 0;
}

void PlayerProfile::setColorIndex(const std::string& carCaption, int index) {
  store().setInt(colorKeyPrefix + carCaption, index);
}

int PlayerProfile::totalScore() { return store().getInt(totalScoreKey); }
int PlayerProfile::bestScore() { return store().getInt(bestScoreKey); }
std::string PlayerProfile::bestScoreCar() { return store().getString(bestScoreCarKey); }
float PlayerProfile::bestRaceTime() { return store().getFloat(bestRaceTimeKey); }
float PlayerProfile::totalDistance() { return store().getFloat(totalDistanceKey); }

void PlayerProfile::recordRace(const std::string& carCaption, const std::string& trackName, int score, float raceTime,
                               float distance, bool finished) {
  auto& prefs = store();
  // Negative scores and distances count as 0, so a race cannot lower the totals: 500 with a score
  // of -20 stays 500.
  prefs.setInt(totalScoreKey, totalScore() + std::max(score, 0));
  prefs.setFloat(totalDistanceKey, totalDistance() + std::max(distance, 0.0f));
  // An abandoned race can set the best score too. A tie keeps the earlier car.
  if (score > bestScore()) {
    prefs.setInt(bestScoreKey, score);
    prefs.setString(bestScoreCarKey, carCaption);
  }
  if (!finished) return;
  const float best = bestRaceTime();
  // A best time of 0 stands for no time yet, so the first positive time is taken as it is; after
  // 82.5, a 90 changes nothing.
  if (raceTime > 0.0f && (best <= 0.0f || raceTime < best)) prefs.setFloat(bestRaceTimeKey, raceTime);
  if (!trackName.empty()) prefs.setInt(completedKeyPrefix + trackName, 1);
}

bool PlayerProfile::trackCompleted(const std::string& trackName) {
  return store().getInt(completedKeyPrefix + trackName) == 1;
}

bool PlayerProfile::contentUnlocked(const std::string& contentId) {
  return store().getInt(unlockedKeyPrefix + contentId) == 1;
}

void PlayerProfile::setContentUnlocked(const std::string& contentId) { store().setInt(unlockedKeyPrefix + contentId, 1); }

std::string PlayerProfile::serverToken() { return store().getString(serverTokenKey); }

void PlayerProfile::setServerToken(const std::string& token) { store().setString(serverTokenKey, token); }

}  // namespace kit
