#pragma once
// Draws the mesh of its object's mesh filter with one material per sub-mesh slot, optionally with a
// property block that overrides material values for this renderer only.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/media/InstancedAsset.h"
#include "platform/engine/media/Material.h"

namespace engine {

class MeshRenderer final : public Component {
 public:
  // The materials as shared with other renderers.
  std::vector<MaterialPtr> sharedMaterials() const;
  void setSharedMaterials(std::vector<MaterialPtr> materials);
  // Slot 0 (nullptr when there is none).
  MaterialPtr sharedMaterial() const;
  // Puts the material into slot 0 (adding the slot when there is none).
  void setSharedMaterial(MaterialPtr material);
  std::size_t materialCount() const noexcept { return slots_.size(); }

  // This renderer's own copy of the material in a slot (made on first use), so a change reaches
  // no other renderer; nullptr when the slot is empty or missing.
  Material* material(std::size_t slot = 0);

  // Copies the block's values (an empty block removes the overrides).
  void setPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  // The values set by setPropertyBlock (empty when none).
  const MaterialPropertyBlock& propertyBlock() const noexcept { return block_; }
  bool hasPropertyBlock() const noexcept { return !block_.isEmpty(); }

  // What the front end draws with: the property block's value when it has one, else the slot's
  // material's (nothing when neither has it).
  std::optional<Color> resolvedColor(std::string_view name, std::size_t slot = 0) const;
  std::optional<float> resolvedFloat(std::string_view name, std::size_t slot = 0) const;
  std::optional<int> resolvedInt(std::string_view name, std::size_t slot = 0) const;

 private:
  const Material* slotMaterial(std::size_t slot) const;

  std::vector<InstancedAsset<Material>> slots_;
  MaterialPropertyBlock block_;
};

}  // namespace engine
