#pragma once
// GPU copies of the engine's textures (downloaded pictures, sprite sheets) for the UI: made on
// first use, freed once the texture itself is gone.
#include <memory>
#include <unordered_map>

#include "platform/engine/media/Texture.h"

namespace frontend {

class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The OpenGL texture name.
  unsigned get(const engine::TexturePtr& texture);
  void collect();

 private:
  struct Entry {
    unsigned name = 0;
    std::weak_ptr<engine::Texture> source;
  };
  std::unordered_map<const engine::Texture*, Entry> textures_;
};

}  // namespace frontend
