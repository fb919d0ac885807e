/*
 * Pairs the name of each picture the game draws with a function that makes it, and hands the pairs
 * to the shared picture library. entries builds the whole list, and both public functions go
 * through it, so the names reported match the names registered. Building the list draws nothing;
 * the makers hold copies of what they need and can run later.
 */
#include "content/pictures/GamePictures.h"

#include "content/pictures/CityPictures.h"
#include "content/pictures/Icons.h"
#include "content/pictures/TrackMaps.h"
#include "content/scenes/MenuBackdrop.h"
#include "foundation/SceneCatalogue.h"
#include "platform/engine/ui/PictureLibrary.h"
#include "platform/kit/AssetFolder.h"

namespace content::pictures {

namespace {

// As many track cards as each city's list shows (cards 0 and up), in the order of the city cards.
constexpr int tracksPerCity[] = {8, 3, 3, 3};

struct Entry {
  std::string name;
  engine::ui::PictureMaker maker;
};

// With 15 icons, the backdrop, 4 pictures for each of 4 cities and 8 + 3 + 3 + 3 tracks, the list
// has 49 entries.
std::vector<Entry> entries() {
  std::vector<Entry> out;
  for (const std::string& icon : iconNames()) out.push_back({icon, [icon] { return drawIcon(icon); }});
  out.push_back({backdropPictureName, drawMenuBackdrop});
  const std::vector<CityLook>& cities = cityLooks();
  for (std::size_t c = 0; c < cities.size(); ++c) {
    const CityLook city = cities[c];
    out.push_back({"track-select/city-" + city.word, [city] { return drawCityPicture(city); }});
    out.push_back({"track-select/glow-" + city.word, [city] { return drawCityGlow(city); }});
    out.push_back({"track-select/name-glow-" + city.word, [city] { return drawCityNamePlate(city); }});
    out.push_back({"track-select/name-" + city.word, [city] { return drawCityName(city); }});
    // tracksPerCity is indexed by the city's place in cityLooks, so the two must keep the same
    // length and order.
    for (int t = 0; t < tracksPerCity[c]; ++t) {
      const std::string name = "track-select/" + city.word + "-" + std::to_string(t);
      // A track without a scene still gets a picture under its name, drawn as locked.
      const auto scene = foundation::multiplayerRaceScene(static_cast<int>(c), t);
      if (scene) {
        out.push_back({name, [city, name, file = std::string(*scene)] {
                         return drawTrackMap(city, kit::assetFolder() / "city-tracks" / (file + ".json"), name);
                       }});
      } else {
        out.push_back({name, [city, name] { return drawLockedTrack(city, name); }});
      }
    }
  }
  return out;
}

}  // namespace

void registerGamePictures() {
  // The entries are a fresh list made for this loop, so their contents can be moved out.
  for (Entry& entry : entries()) engine::ui::PictureLibrary::shared().add(std::move(entry.name), std::move(entry.maker));
}

std::vector<std::string> gamePictureNames() {
  std::vector<std::string> names;
  for (const Entry& entry : entries()) names.push_back(entry.name);
  return names;
}

}  // namespace content::pictures
