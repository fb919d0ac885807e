#pragma once
// Engine-internal: while an object tree is cloned, records which original maps to which copy and
// which Refs were copied, then points copied Refs at the copies of their targets.
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Ref.h"

namespace engine::detail {

class CloneContext {
 public:
  CloneContext() noexcept : previous_(activeClone) { activeClone = this; }
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;
  ~CloneContext() { activeClone = previous_; }

  void map(const Object& original, const Object& copy) { copies_[&original] = &copy; }
  const Object* copyOf(const Object& original) const {
    const auto it = copies_.find(&original);
    return it == copies_.end() ? nullptr : it->second;
  }
  void note(RefBase* ref) { refs_.insert(ref); }
  void forget(RefBase* ref) noexcept { refs_.erase(ref); }
  // Retargets the noted Refs whose target was copied; ends the recording.
  void remap();

 private:
  CloneContext* previous_;
  std::unordered_map<const Object*, const Object*> copies_;
  std::unordered_set<RefBase*> refs_;
};

}  // namespace engine::detail
