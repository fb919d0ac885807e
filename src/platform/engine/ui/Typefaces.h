#pragma once
// Where the UI's typefaces come from: the first family of the list whose regular and bold files
// are both there, else none (the built-in bitmap font), with a line that says what is missing and
// which package brings it.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

struct TypefaceFamily {
  std::string name;
  std::string package;  // the Debian package that installs it
  std::filesystem::path regular;
  std::filesystem::path bold;
};

struct TypefaceChoice {
  const TypefaceFamily* family = nullptr;  // null: the built-in bitmap font
  std::string note;                        // empty when the first family was found
};

// The game's own face first (fonts-lato), then the common fallback (fonts-dejavu-core).
const std::vector<TypefaceFamily>& gameTypefaces();

TypefaceChoice chooseTypeface(const std::vector<TypefaceFamily>& families,
                              const std::function<bool(const std::filesystem::path&)>& exists);

}  // namespace engine::ui
