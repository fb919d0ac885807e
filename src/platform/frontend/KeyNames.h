#pragma once
// The engine's key names for the keyboard's keys: lower case, words spaced ("a", "space",
// "return", "escape", "left shift", "page up", "f1"), keypad keys in brackets ("[1]", "enter").
#include <cstdint>
#include <string>

namespace frontend {

// Empty for a key that has no name.
std::string keyName(std::int32_t sdlKeycode);

// Controller buttons by the conventional joystick index (A 0, B 1, X 2, Y 3, left shoulder 4,
// right shoulder 5, back 6, start 7, left stick 8, right stick 9); -1 for buttons without one
// (the direction pad feeds the named axes instead).
int joystickButtonIndex(int sdlControllerButton);

}  // namespace frontend
