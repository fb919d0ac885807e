#pragma once
// The loading routine: a timed routine that loads a scene by build index or name asynchronously (alone,
// activation allowed) and shows its progress on a loading overlay every frame until the load is
// done. The progress shown is p = clamp(progress / 0.9, 0, 1), since the engine's progress stops at
// 0.9 until the scene activates: the bar is full and the text 100% while the scene activates.
// A refused load leaves the overlay visible at 0%.
#include <string>
#include <variant>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class Engine;
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace foundation {

// The overlay references of every behaviour that shows load progress, set in the scene.
struct LoadingOverlay {
  engine::Ref<engine::SceneObject> loadingPanel;  // hidden until a load starts
  engine::Ref<engine::ui::Image> loadingBar;      // filled image: fill amount p
  engine::Ref<engine::ui::Text> loadingText;      // the percentage
};

enum class PercentForm {
  Whole,    // p x 100 to the nearest whole number, an exact half to the even one: "50%"
  Decimal,  // p x 100 in the shortest form with up to 7 significant digits: "55.55556%"
};

std::string percentText(float p, PercentForm form);

// Owned by the behaviour that starts it; it ends with its owner, so with the scene it replaces.
// `scene` is a build index or a scene name.
engine::Routine LoadingRoutine(engine::Engine& engine, LoadingOverlay overlay, std::variant<int, std::string> scene,
                               PercentForm form);

}  // namespace foundation
