#pragma once
// Simple roadside scenery for a circuit: a grandstand beside the start/finish line, trees and
// houses scattered beyond the barriers. It is drawn only (nothing collides with it) and placed from
// the track's name alone, so a circuit looks the same every time and the game's random numbers are
// left alone. Nothing stands closer than `clearance` metres to any part of the centre line.
#include <string>

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace kit {

class TrackPath;

void addScenery(engine::Engine& engine, engine::Transform& parent, const TrackPath& path, const std::string& trackName,
                float clearance);

}  // namespace kit
