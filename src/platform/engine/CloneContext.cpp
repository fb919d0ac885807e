/*
 * Tracks copied Refs through the thread's active clone context and retargets them once the tree is
 * complete.
 */
#include "platform/engine/CloneContext.h"

namespace engine::detail {

thread_local CloneContext* activeClone = nullptr;

void noteCopiedRef(RefBase* ref) { activeClone->note(ref); }

void forgetCopiedRef(RefBase* ref) noexcept { activeClone->forget(ref); }

void CloneContext::remap() {
  activeClone = previous_;
  for (RefBase* ref : refs_) {
    // Targets outside the cloned tree have no entry, so those Refs stay unchanged.
    const auto it = copies_.find(ref->object());
    if (it != copies_.end()) ref->life_ = it->second->life();
  }
  refs_.clear();
}

}  // namespace engine::detail
