/*
 * Keeps one program-wide table of materials by name, which add(), load() and clear() reach through
 * materials().
 */
#include "arcade/pickups/MaterialResources.h"

namespace arcade {

std::map<std::string, engine::MaterialPtr, std::less<>>& MaterialResources::materials() {
  // Built on first use, so it is ready even for calls made during static initialization.
  static std::map<std::string, engine::MaterialPtr, std::less<>> byName;
  return byName;
}

void MaterialResources::add(const std::string& name, engine::MaterialPtr material) {
  // Adding a name again replaces its material.
  materials()[name] = std::move(material);
}

engine::MaterialPtr MaterialResources::load(const std::string& name) {
  // Uses find() because operator[] would insert an empty entry for an unknown name.
  const auto found = materials().find(name);
  return found != materials().end() ? found->second : nullptr;
}

void MaterialResources::clear() { materials().clear(); }

}  // namespace arcade
