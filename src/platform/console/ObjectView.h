#pragma once
// What a player sees of a scene object, as the console prints it after "<PATH>: ": the text of a
// text or input field; "button interactable=<0|1> active=<0|1>", "toggle on=<0|1>",
// "image fill=<x> active=<0|1>" for those widgets; "object active=<0|1>" for anything else.
// "active" is whether the object is active in the hierarchy.
#include <string>

namespace engine {
class SceneObject;
}

namespace console {

std::string describe(const engine::SceneObject& object);

// The shortest text that reads back as the same float ("0.5", "1", "55.55556").
std::string formatNumber(float value);

}  // namespace console
