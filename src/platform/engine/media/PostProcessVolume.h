#pragma once
// Screen effects as data: a volume holds a profile whose colour grading the front end applies.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/media/InstancedAsset.h"

namespace engine {

struct ColorGrading {
  bool enabled = true;
  float temperature = 0.0f;  // white balance, -100 (cool) .. 100 (warm)
  float tint = 0.0f;         // -100 (green) .. 100 (magenta)
  float contrast = 0.0f;     // -100 .. 100
};

class PostProcessProfile {
 public:
  explicit PostProcessProfile(std::string name = {}) : name_(std::move(name)) {}
  const std::string& name() const noexcept { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  ColorGrading colorGrading;

 private:
  std::string name_;
};

using PostProcessProfilePtr = std::shared_ptr<PostProcessProfile>;

class PostProcessVolume final : public Component {
 public:
  // Global volumes apply everywhere; the front end applies the active, enabled volumes by weight.
  bool isGlobal() const noexcept { return isGlobal_; }
  void setGlobal(bool global) noexcept { isGlobal_ = global; }
  float weight() const noexcept { return weight_; }
  void setWeight(float weight) noexcept { weight_ = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight); }

  const PostProcessProfilePtr& sharedProfile() const noexcept { return profile_.shared(); }
  void setSharedProfile(PostProcessProfilePtr profile) { profile_.setShared(std::move(profile)); }
  // This volume's own copy of the profile (made on first use; a fresh profile when it has none).
  PostProcessProfile& profile();

 private:
  bool isGlobal_ = true;
  float weight_ = 1.0f;
  InstancedAsset<PostProcessProfile> profile_;
};

}  // namespace engine
