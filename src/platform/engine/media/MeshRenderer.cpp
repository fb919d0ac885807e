/*
 * Manages the material slots and works out which value applies to a slot. The shared setters
 * replace what a slot holds, material() turns it into a private copy, and the resolved methods
 * read the property block first and the slot's material second, without copying.
 */
#include "platform/engine/media/MeshRenderer.h"

namespace engine {

std::vector<MaterialPtr> MeshRenderer::sharedMaterials() const {
  std::vector<MaterialPtr> materials;
  materials.reserve(slots_.size());
  for (const auto& slot : slots_) materials.push_back(slot.shared());
  return materials;
}

void MeshRenderer::setSharedMaterials(std::vector<MaterialPtr> materials) {
  // Dropping the old slots also lets go of their private copies; the new ones start out shared.
  slots_.clear();
  for (MaterialPtr& material : materials) slots_.emplace_back(std::move(material));
}

MaterialPtr MeshRenderer::sharedMaterial() const { return slots_.empty() ? nullptr : slots_.front().shared(); }

void MeshRenderer::setSharedMaterial(MaterialPtr material) {
  if (slots_.empty()) {
    slots_.emplace_back(std::move(material));
  } else {
    // Only slot 0 changes. It counts as shared again, so the next material() call makes a new
    // copy.
    slots_.front().setShared(std::move(material));
  }
}

// The copy replaces the slot's content, so sharedMaterial() returns it from then on.
Material* MeshRenderer::material(std::size_t slot) { return slot < slots_.size() ? slots_[slot].instance() : nullptr; }

const Material* MeshRenderer::slotMaterial(std::size_t slot) const {
  return slot < slots_.size() ? slots_[slot].shared().get() : nullptr;
}

namespace {
// The block's value when it has one, else the material's, else nothing.
template <class Value>
std::optional<Value> resolve(const MaterialPropertyBlock& block, const Material* material, std::string_view name,
                             bool (MaterialProperties::*has)(std::string_view) const,
                             Value (MaterialProperties::*get)(std::string_view) const) {
  // has is asked first because get returns a fallback for a missing name. A block value of 0
  // therefore still wins over the material's. The block ignores slots, so its value applies even
  // where the slot is missing.
  if ((block.*has)(name)) return (block.*get)(name);
  if (material != nullptr && (material->*has)(name)) return (material->*get)(name);
  return std::nullopt;
}
}  // namespace

std::optional<Color> MeshRenderer::resolvedColor(std::string_view name, std::size_t slot) const {
  return resolve(block_, slotMaterial(slot), name, &MaterialProperties::hasColor, &MaterialProperties::getColor);
}

std::optional<float> MeshRenderer::resolvedFloat(std::string_view name, std::size_t slot) const {
  return resolve(block_, slotMaterial(slot), name, &MaterialProperties::hasFloat, &MaterialProperties::getFloat);
}

std::optional<int> MeshRenderer::resolvedInt(std::string_view name, std::size_t slot) const {
  return resolve(block_, slotMaterial(slot), name, &MaterialProperties::hasInt, &MaterialProperties::getInt);
}

}  // namespace engine
