/*
 * Answers whether locked content is open, opens it for money, and hands out a car's colours and
 * race template. The lock keeps no unlocked flag: purchases and finished tracks live in
 * PlayerProfile, so tryUnlock() can be const and still change the outcome of later calls.
 */
#include "platform/kit/Presets.h"

#include "platform/engine/Random.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/TemplateLibrary.h"

namespace kit {

bool LockedContent::isUnlocked() const {
  switch (unlockType) {
    case UnlockType::Unlocked: return true;
    case UnlockType::Money: return PlayerProfile::contentUnlocked(id);
    case UnlockType::CompleteTrack:
      return trackToComplete != nullptr && PlayerProfile::trackCompleted(trackToComplete->objectName);
  }
  return false;
}

bool LockedContent::canUnlock() const {
  if (isUnlocked()) return true;
  return unlockType == UnlockType::Money && PlayerProfile::money() >= price;
}

bool LockedContent::tryUnlock() const {
  if (isUnlocked()) return true;
  // The type is tested first, so only content sold for money reaches trySpend(). The unlock is
  // recorded only after the spending succeeded.
  if (unlockType != UnlockType::Money || !PlayerProfile::trySpend(price)) return false;
  PlayerProfile::setContentUnlocked(id);
  return true;
}

CarColorPreset CarPreset::randomColor(engine::Random& random) const {
  return color(random.range(0, static_cast<int>(availableColors.size())));
}

CarColorPreset CarPreset::color(int index) const {
  if (index < 0 || index >= static_cast<int>(availableColors.size())) return {};
  return availableColors[static_cast<std::size_t>(index)];
}

engine::SceneObject* CarPreset::raceTemplateObject() const { return TemplateLibrary::find(raceTemplate); }

}  // namespace kit
