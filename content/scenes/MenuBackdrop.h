#pragma once
// What every menu screen stands on: a canvas of its own under the scene's "Canvas" (so the
// screen's widgets keep their places and indices) with a band across the top for the screen's
// title and, unless the screen shows a 3-D view behind its widgets, the game's backdrop picture.
namespace engine {
class Scene;
class SceneObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace content {

enum class BackdropPicture { Shown, None };

// The root object "Backdrop": child 0 the picture (when shown), then the title band.
engine::SceneObject& addBackdrop(engine::Scene& scene, BackdropPicture picture = BackdropPicture::Shown);
// Puts a screen's title in the band: the title's size, bold, centred in the band's height.
engine::ui::Text& styleTitle(engine::ui::Text& title);

// The name of the backdrop picture among the named sprites.
inline constexpr const char* backdropPictureName = "menu/backdrop";

}  // namespace content
