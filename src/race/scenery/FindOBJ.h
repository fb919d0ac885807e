#pragma once
// Finds a scene object by name in a tree, depth first: the parent itself, then each child's
// subtree in order.
#include <string_view>

namespace engine {
class SceneObject;
}

namespace race::FindOBJ {

// The first object of that name in pre-order, or nullptr.
engine::SceneObject* findit(engine::SceneObject& parent, std::string_view childName);

}  // namespace race::FindOBJ
