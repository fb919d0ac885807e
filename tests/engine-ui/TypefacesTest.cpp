// The UI's typeface: the game's own family when its files are there, else the next family or the
// built-in font, with a line that names the missing file and the package that brings it.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/ui/Typefaces.h"

namespace {

using engine::ui::chooseTypeface;
using engine::ui::gameTypefaces;

TEST(Typefaces, FallsBackFamilyByFamilyAndSaysWhatIsMissing) {
  const auto& families = gameTypefaces();
  ASSERT_GE(families.size(), 2u);
  struct Case {
    const char* what;
    std::set<std::string> present;
    const engine::ui::TypefaceFamily* chosen;
    std::vector<std::string> noted;  // texts the note must hold
  };
  const auto all = [&] {
    std::set<std::string> files;
    for (const auto& f : families) files.insert({f.regular.string(), f.bold.string()});
    return files;
  }();
  std::set<std::string> withoutFirstBold = all;
  withoutFirstBold.erase(families[0].bold.string());
  const std::vector<Case> cases{
      {"everything installed", all, &families[0], {}},
      {"the game's bold face missing", withoutFirstBold, &families[1], {families[0].bold.string(), families[0].package}},
      {"no typeface at all", {}, nullptr, {families[0].package, families[1].package, families[1].regular.string()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto choice = chooseTypeface(families, [&](const std::filesystem::path& p) { return c.present.contains(p.string()); });
    EXPECT_EQ(choice.family, c.chosen);
    EXPECT_EQ(choice.note.empty(), c.noted.empty()) << choice.note;
    for (const std::string& text : c.noted) EXPECT_NE(choice.note.find(text), std::string::npos) << choice.note;
  }
}

}  // namespace
