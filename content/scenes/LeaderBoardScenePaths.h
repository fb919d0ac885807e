/*
 * Each path joins object names from the canvas down, as given when the results scene is built, so
 * renaming or reparenting a widget there means changing its path here.
 */
#pragma once
// Paths (for the automation console and tests) of the results scene's widgets.
namespace content::paths {

inline constexpr const char* results = "Canvas/Results";
inline constexpr const char* resultsName = "Canvas/Results/Name";
inline constexpr const char* resultsScore = "Canvas/Results/Score";
inline constexpr const char* resultsFetching = "Canvas/Results/Board/Fetching";
// Built inactive beside the fetching text, so the rows and the prompt below it stay inactive until
// the list is shown.
inline constexpr const char* resultsList = "Canvas/Results/Board/List";
inline constexpr const char* resultsRows = "Canvas/Results/Board/List/Rows";
inline constexpr const char* resultsAttention = "Canvas/Results/Board/List/Attention";
inline constexpr const char* resultsOk = "Canvas/Results/OkButton";
inline constexpr const char* resultsMainMenu = "Canvas/Results/MainMenuButton";
inline constexpr const char* resultsBack = "Canvas/Results/BackButton";
inline constexpr const char* resultsInfo = "Canvas/Results/InfoButton";
inline constexpr const char* resultsSetting = "Canvas/Results/SettingButton";
// A sibling of the results panel, not its child.
inline constexpr const char* bests = "Canvas/Bests";
inline constexpr const char* bestsTotalScore = "Canvas/Bests/TotalScore";
inline constexpr const char* bestsClose = "Canvas/Bests/Close";

}  // namespace content::paths
