/*
 * Decodes image bytes in memory with stb_image and copies the pixels into a new Texture; failures
 * come back as nullptr with a reason.
 */
#include "platform/engine/web/ImageDecode.h"

#include <climits>
#include <memory>
#include <vector>

#include <stb_image.h>

namespace engine::web {

TexturePtr decodeImage(std::string_view bytes, std::string name, std::string& error) {
  // stb takes the length as an int, so larger input is refused before the cast below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "no image data";
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so a 2 by 3 picture always gives 24 bytes;
  // channels only reports the file's own count.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, &channels, 4),
      stbi_image_free);
  if (!pixels) {
    error = std::string("not an image: ") + stbi_failure_reason();
    return nullptr;
  }
  // stb reads rows from the top, as textures keep them.
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  std::vector<std::uint8_t> rgba(pixels.get(), pixels.get() + size);
  return std::make_shared<Texture>(std::move(name), width, height, std::move(rgba));
}

}  // namespace engine::web
