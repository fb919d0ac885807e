#pragma once
// Templates known by name: cars, HUD panels, message boxes. Content registers a builder per name
// once per run; the template itself is built in the current engine's template store the first
// time it is asked for, and again for a new engine. Presets, the race controller and network
// instantiation all find templates here.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace kit {

class TemplateLibrary {
 public:
  // Fills the template's root object (named like the template) with its parts.
  using Builder = std::function<void(engine::SceneObject& root)>;

  // A later registration under the same name replaces the earlier one.
  static void add(const std::string& name, Builder builder);
  static bool has(const std::string& name);
  static std::vector<std::string> names();
  // The template in the current engine; nullptr (with an error line) when the name is unknown.
  static engine::SceneObject* find(const std::string& name);
};

}  // namespace kit
