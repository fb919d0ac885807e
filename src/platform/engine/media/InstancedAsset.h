#pragma once
// A shared asset (mesh, material, post-processing profile) held by a component, with the option of
// a private copy: instance() copies the shared asset on first use so edits stay with this holder.
// Copying the holder (cloning its object) shares the current asset and makes no private copy yet.
#include <memory>
#include <string>
#include <utility>

namespace engine {

template <class T>
class InstancedAsset {
 public:
  InstancedAsset() = default;
  explicit InstancedAsset(std::shared_ptr<T> shared) : asset_(std::move(shared)) {}
  InstancedAsset(const InstancedAsset& other) : asset_(other.asset_) {}
  InstancedAsset& operator=(const InstancedAsset& other) {
    asset_ = other.asset_;
    owned_ = false;
    return *this;
  }

  const std::shared_ptr<T>& shared() const noexcept { return asset_; }
  void setShared(std::shared_ptr<T> asset) {
    asset_ = std::move(asset);
    owned_ = false;
  }
  bool owned() const noexcept { return owned_; }

  // This holder's own copy, named like the original followed by " (Instance)"; nullptr when there
  // is no asset.
  T* instance() {
    if (!asset_) return nullptr;
    if (!owned_) {
      auto copy = std::make_shared<T>(*asset_);
      copy->setName(asset_->name() + " (Instance)");
      asset_ = std::move(copy);
      owned_ = true;
    }
    return asset_.get();
  }

 private:
  std::shared_ptr<T> asset_;
  bool owned_ = false;
};

}  // namespace engine
