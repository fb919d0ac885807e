#pragma once
// Templates known by name: cars, HUD panels, message boxes. Content registers a builder per name
// once per run; the builder makes the template in the engine's template store the first time it is
// asked for, and again for a new engine. Presets, the race controller and network instantiation
// all find templates here.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace kit {

class TemplateLibrary {
 public:
  // Makes the template (engine.createTemplate and its parts) and returns its root, which the
  // library then names like the entry.
  using Builder = std::function<engine::SceneObject&(engine::Engine& engine)>;

  // A later registration under the same name replaces the earlier one.
  static void add(const std::string& name, Builder builder);
  static bool has(const std::string& name);
  static std::vector<std::string> names();
  // The template in the current engine; nullptr (with an error line) when the name is unknown.
  static engine::SceneObject* find(const std::string& name);
};

}  // namespace kit
