/*
 * Turns SDL key codes and controller buttons into the names and indices the engine uses. Both
 * functions are plain lookups without state, and a key's name is SDL's own, lowered and then
 * adjusted.
 */
#include "platform/frontend/KeyNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include <SDL.h>

namespace frontend {

std::string keyName(std::int32_t sdlKeycode) {
  std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
  // The character goes in as unsigned char because std::tolower is undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> renamed{{
      {"pageup", "page up"}, {"pagedown", "page down"}, {"keypad enter", "enter"}}};
  // Exact renames run before the keypad rule; otherwise "keypad enter" would come out as "[enter]"
  // instead of "enter".
  for (const auto& [from, to] : renamed) {
    if (name == from) return std::string(to);
  }
  static constexpr std::string_view keypad = "keypad ";
  // "Keypad 1" was lowered to "keypad 1" and becomes "[1]".
  if (name.starts_with(keypad)) return "[" + name.substr(keypad.size()) + "]";
  return name;
}

int joystickButtonIndex(int sdlControllerButton) {
  switch (sdlControllerButton) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return 6;
    case SDL_CONTROLLER_BUTTON_START: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
    default: return -1;
  }
}

}  // namespace frontend
