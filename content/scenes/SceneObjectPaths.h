#pragma once
// Paths (for the automation console and the self-play) of scene objects these scenes build.
namespace content::paths {

inline constexpr const char* splashLoadingText = "Canvas/loadingPanel/loadingText";

}  // namespace content::paths
