#pragma once
// The loading overlay every scene that loads with progress carries: "loadingPanel" (hidden until a
// load starts) under the canvas, holding "loadingBar" (a filled image) and "loadingText".
#include "foundation/LoadingRoutine.h"

namespace engine {
class SceneObject;
}

namespace content {

foundation::LoadingOverlay addLoadingOverlay(engine::SceneObject& canvas);

}  // namespace content
