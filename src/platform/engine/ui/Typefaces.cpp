/*
 * Keeps the ordered table of typefaces and picks the first family whose two files both pass the
 * caller's check, noting each family passed over.
 */
#include "platform/engine/ui/Typefaces.h"

namespace engine::ui {

const std::vector<TypefaceFamily>& gameTypefaces() {
  static const std::vector<TypefaceFamily> families{
      {"Lato", "fonts-lato", "/usr/share/fonts/truetype/lato/Lato-Semibold.ttf", "/usr/share/fonts/truetype/lato/Lato-Black.ttf"},
      {"DejaVu Sans", "fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
  };
  return families;
}

TypefaceChoice chooseTypeface(const std::vector<TypefaceFamily>& families,
                              const std::function<bool(const std::filesystem::path&)>& exists) {
  TypefaceChoice choice;
  for (const TypefaceFamily& family : families) {
    const bool found = exists(family.regular) && exists(family.bold);
    if (found) {
      // Points into the caller's list, which must therefore outlive the choice; notes on families
      // skipped earlier stay.
      choice.family = &family;
      return choice;
    }
    // With both files missing, only the regular one is named.
    const std::filesystem::path& missing = exists(family.regular) ? family.bold : family.regular;
    choice.note += (choice.note.empty() ? "" : "; ") + std::string("typeface ") + family.name + " not found (" +
                   missing.string() + ", package " + family.package + ")";
  }
  // The loop never ran, and an empty note would read as success.
  if (families.empty()) choice.note = "no typefaces listed";
  return choice;
}

}  // namespace engine::ui
