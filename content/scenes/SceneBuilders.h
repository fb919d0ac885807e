#pragma once
// The builders of the scenes, one file each. A scene replaced by its real content gets its own
// builder here and its line in SceneRegistration.cpp changes.

namespace engine {
class Scene;
}

namespace content {

void buildSplashScene(engine::Scene& scene);
void buildSignInScene(engine::Scene& scene);
void buildDashboardScene(engine::Scene& scene);
void buildGarageScene(engine::Scene& scene);
void buildSettingScene(engine::Scene& scene);
void buildLeaderBoardScene(engine::Scene& scene);
void buildLobbyScene(engine::Scene& scene);
// The network templates the lobby's flow makes, registered with the catalogue.
void registerLobbyTemplates();
void buildMainMenuScene(engine::Scene& scene);
void buildTrackSelectionScene(engine::Scene& scene);
// The showroom of the display car, its power-ups and the menus' carousels; opened from the main menu.
inline constexpr const char* showroomSceneName = "Showroom";
void buildShowroomScene(engine::Scene& scene);

}  // namespace content
