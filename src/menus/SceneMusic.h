#pragma once
// The music of each kind of screen: a holder object with a looping music source and the music
// holder behaviour, so the menus share one track that plays on from screen to screen, and a race
// or the results change it, without ever stacking a second holder.
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace menus {

enum class MusicKind { Menus, Race, Results };

inline constexpr const char* musicHolderName = "Music";

// Adds the holder to the scene being built (or the active one).
engine::SceneObject& addSceneMusic(engine::Engine& engine, MusicKind kind);

}  // namespace menus
