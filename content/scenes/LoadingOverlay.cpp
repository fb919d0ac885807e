/*
 * Builds the panel with its bar and text, hides it, and returns all three for the calling scene to
 * copy into its own loading component.
 */
#include "content/scenes/LoadingOverlay.h"

#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace content {

foundation::LoadingOverlay addLoadingOverlay(engine::SceneObject& canvas) {
  engine::SceneObject& panel = addPanel(canvas, "loadingPanel", {0.0f, -200.0f}, {800.0f, 120.0f});
  engine::ui::Image& bar = addImage(panel, "loadingBar", {0.0f, 20.0f}, {760.0f, 32.0f});
  bar.setType(engine::ui::ImageType::Filled);
  bar.setFillMethod(engine::ui::FillMethod::Horizontal);
  // An empty bar, in line with the "0%" the text starts with.
  bar.setFillAmount(0.0f);
  engine::ui::Text& text = addText(panel, "loadingText", "0%", {0.0f, -30.0f}, {200.0f, 40.0f}, 28);
  panel.setActive(false);
  return {panel, bar, text};
}

}  // namespace content
