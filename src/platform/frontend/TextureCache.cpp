/*
 * Uploads a texture on first request and returns the same GL name while that texture lives;
 * uploads, collect and the destructor all need the GL context current.
 */
#include "platform/frontend/TextureCache.h"

#include "platform/frontend/Gl.h"

namespace frontend {

TextureCache::~TextureCache() {
  for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.name);
}

unsigned TextureCache::get(const engine::TexturePtr& texture) {
  Entry& entry = textures_[texture.get()];
  // The key is a bare address, which a new texture may reuse after the old one died. The weak
  // pointer tells them apart, and the old GL name is then filled again.
  if (entry.name != 0 && entry.source.lock() == texture) return entry.name;
  if (entry.name == 0) glGenTextures(1, &entry.name);
  entry.source = texture;
  glBindTexture(GL_TEXTURE_2D, entry.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows from the top, so texture coordinate 0 is the top row.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture->pixels().data());
  // Only level 0 is uploaded, and GL's default minifying filter would need mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return entry.name;
}

void TextureCache::collect() {
  std::erase_if(textures_, [](const auto& item) {
    if (!item.second.source.expired()) return false;
    glDeleteTextures(1, &item.second.name);
    return true;
  });
}

}  // namespace frontend
