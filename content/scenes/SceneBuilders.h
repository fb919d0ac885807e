#pragma once
// The builders of the scenes, one file each. A scene replaced by its real content gets its own
// builder here and its line in SceneRegistration.cpp changes.
#include <string>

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
void buildMainMenuScene(engine::Scene& scene);
void buildTrackSelectionScene(engine::Scene& scene);
// A stand-in for a scene whose content comes later: a canvas with the scene's title and a button
// back to the dashboard.
void buildPlaceholderScene(engine::Scene& scene, const std::string& title);

}  // namespace content
