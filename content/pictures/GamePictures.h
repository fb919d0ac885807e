#pragma once
// The named sprites this game draws itself rather than loading: the HUD's icons, the menus'
// backdrop, each city's picture and each track's map from its data. registerGamePictures() puts
// them in the program's picture library; each is drawn the first time a window shows it.
#include <string>
#include <vector>

namespace content::pictures {

void registerGamePictures();

// Every name registerGamePictures() adds, for tests and tools.
std::vector<std::string> gamePictureNames();

}  // namespace content::pictures
