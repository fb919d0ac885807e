/*
 * Keeps one program-wide table from a name to its drawing routine and finished picture. A routine
 * is stored by add and run by the first find that needs it; a single mutex guards each access.
 */
#include "platform/engine/ui/PictureLibrary.h"

#include <map>
#include <mutex>

namespace engine::ui {

namespace {

struct Entry {
  PictureMaker maker;
  TexturePtr picture;
};

std::mutex guard;
std::map<std::string, Entry, std::less<>>& entries() {
  static std::map<std::string, Entry, std::less<>> all;
  return all;
}

}  // namespace

PictureLibrary& PictureLibrary::shared() {
  static PictureLibrary library;
  return library;
}

void PictureLibrary::add(std::string name, PictureMaker maker) {
  const std::lock_guard lock(guard);
  entries()[std::move(name)] = Entry{std::move(maker), nullptr};
}

bool PictureLibrary::knows(const std::string& name) const {
  const std::lock_guard lock(guard);
  return entries().contains(name);
}

TexturePtr PictureLibrary::find(const std::string& name) {
  const std::lock_guard lock(guard);
  const auto it = entries().find(name);
  if (it == entries().end()) return nullptr;
  // Runs with the guard held, so a maker must not call this library itself. A null result is not
  // remembered: the next find runs the maker again.
  if (!it->second.picture && it->second.maker) it->second.picture = it->second.maker();
  return it->second.picture;
}

}  // namespace engine::ui
