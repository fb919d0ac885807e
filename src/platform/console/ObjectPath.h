#pragma once
// Scene objects named by path: names separated by '/', starting from a root object; "#N" as a
// segment is the N-th child (from 0). Roots are searched in the loaded scenes in load order, then
// among the objects that survive scene changes; the first object that matches the whole path wins.
// Inactive objects are found too.
#include <string_view>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace console {

engine::SceneObject* findByPath(engine::Engine& engine, std::string_view path);

}  // namespace console
