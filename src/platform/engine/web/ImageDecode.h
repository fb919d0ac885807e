#pragma once
// Turns the bytes of a PNG, JPEG, BMP, GIF or TGA file into an RGBA texture.
#include <string>
#include <string_view>

#include "platform/engine/media/Texture.h"

namespace engine::web {

// nullptr (and why, in error) when the bytes are no picture this can read.
TexturePtr decodeImage(std::string_view bytes, std::string name, std::string& error);

}  // namespace engine::web
