#include "platform/engine/media/MeshRenderer.h"

namespace engine {

std::vector<MaterialPtr> MeshRenderer::sharedMaterials() const {
  std::vector<MaterialPtr> materials;
  materials.reserve(slots_.size());
  for (const auto& slot : slots_) materials.push_back(slot.shared());
  return materials;
}

void MeshRenderer::setSharedMaterials(std::vector<MaterialPtr> materials) {
  slots_.clear();
  for (MaterialPtr& material : materials) slots_.emplace_back(std::move(material));
}

MaterialPtr MeshRenderer::sharedMaterial() const { return slots_.empty() ? nullptr : slots_.front().shared(); }

void MeshRenderer::setSharedMaterial(MaterialPtr material) {
  if (slots_.empty()) {
    slots_.emplace_back(std::move(material));
  } else {
    slots_.front().setShared(std::move(material));
  }
}

Material* MeshRenderer::material(std::size_t slot) { return slot < slots_.size() ? slots_[slot].instance() : nullptr; }

const Material* MeshRenderer::slotMaterial(std::size_t slot) const {
  return slot < slots_.size() ? slots_[slot].shared().get() : nullptr;
}

std::optional<Color> MeshRenderer::resolvedColor(std::string_view name, std::size_t slot) const {
  if (block_.hasColor(name)) return block_.getColor(name);
  const Material* m = slotMaterial(slot);
  if (m != nullptr && m->hasColor(name)) return m->getColor(name);
  return std::nullopt;
}

std::optional<float> MeshRenderer::resolvedFloat(std::string_view name, std::size_t slot) const {
  if (block_.hasFloat(name)) return block_.getFloat(name);
  const Material* m = slotMaterial(slot);
  if (m != nullptr && m->hasFloat(name)) return m->getFloat(name);
  return std::nullopt;
}

std::optional<int> MeshRenderer::resolvedInt(std::string_view name, std::size_t slot) const {
  if (block_.hasInt(name)) return block_.getInt(name);
  const Material* m = slotMaterial(slot);
  if (m != nullptr && m->hasInt(name)) return m->getInt(name);
  return std::nullopt;
}

}  // namespace engine
