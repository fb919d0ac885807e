#pragma once
// The pictures of named sprites the game draws itself: a name and the routine that draws it, made
// the first time a front end asks and kept from then on. Shared by the whole program, since the
// pictures do not depend on any scene.
#include <functional>
#include <string>

#include "platform/engine/media/Texture.h"

namespace engine::ui {

using PictureMaker = std::function<TexturePtr()>;

class PictureLibrary {
 public:
  static PictureLibrary& shared();

  // A later entry of the same name replaces the earlier one (and its picture).
  void add(std::string name, PictureMaker maker);
  bool knows(const std::string& name) const;
  // The picture, drawn now if it was not drawn before; null for an unknown name or a maker that
  // gave none.
  TexturePtr find(const std::string& name);
};

}  // namespace engine::ui
