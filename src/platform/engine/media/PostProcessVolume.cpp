/*
 * Hands out this volume's editable profile, creating one first so that instance() has something to
 * copy.
 */
#include "platform/engine/media/PostProcessVolume.h"

namespace engine {

PostProcessProfile& PostProcessVolume::profile() {
  if (!profile_.shared()) profile_.setShared(std::make_shared<PostProcessProfile>(name() + " Profile"));
  return *profile_.instance();
}

}  // namespace engine
