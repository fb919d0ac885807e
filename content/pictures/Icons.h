#pragma once
// The HUD's icons, each on its own plate: pause and play, the look-back camera, the four control
// modes, the coin, the powers of the power reel and the fire button.
#include <string>
#include <vector>

#include "platform/engine/media/Texture.h"

namespace content::pictures {

// The icon names, as the HUD's sprites name them.
const std::vector<std::string>& iconNames();
// Null for a name that is no icon.
engine::TexturePtr drawIcon(const std::string& name);

}  // namespace content::pictures
