#pragma once
// Which keys, mouse buttons and controller buttons drive each action: the front end's named axes
// and buttons read them, the settings scene shows and changes them. Keys by the input state's names
// ("up", "left ctrl"), mouse buttons as "mouse 0".."mouse 2" among the keyboard's keys, controller
// buttons by the pad names ("pad a", "pad left"). Process-wide, like the devices; the preference
// store keeps the player's changes.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;
class PreferenceStore;

enum class InputAction { SteerLeft, SteerRight, Accelerate, Brake, Submit, Cancel, Fire, Jump };
inline constexpr std::array<InputAction, 8> inputActions{InputAction::SteerLeft, InputAction::SteerRight,
                                                         InputAction::Accelerate, InputAction::Brake,
                                                         InputAction::Submit,   InputAction::Cancel,
                                                         InputAction::Fire,     InputAction::Jump};
enum class InputDevice { Keyboard, Controller };

// Controller buttons by name, the direction pad first.
namespace padKeys {
inline constexpr std::string_view left = "pad left";
inline constexpr std::string_view right = "pad right";
inline constexpr std::string_view up = "pad up";
inline constexpr std::string_view down = "pad down";
inline constexpr std::string_view a = "pad a";
inline constexpr std::string_view b = "pad b";
inline constexpr std::string_view x = "pad x";
inline constexpr std::string_view y = "pad y";
inline constexpr std::string_view leftShoulder = "pad left shoulder";
inline constexpr std::string_view rightShoulder = "pad right shoulder";
inline constexpr std::string_view back = "pad back";
inline constexpr std::string_view start = "pad start";
}  // namespace padKeys

// Whether a name is a controller button's (it starts with "pad ").
bool isPadKey(std::string_view key) noexcept;

// The pointer's buttons that can be bound: 0 primary, 1 secondary, 2 middle.
inline constexpr int bindableMouseButtons = 3;
// "mouse N", the name a mouse button is bound by.
std::string mouseKey(int index);

// Whether the name can be bound on the device: a known pad name on the controller; a key name or
// "mouse 0".."mouse 2" on the keyboard (no pad name, no comma, no control character).
bool bindable(InputDevice device, std::string_view key) noexcept;

class InputBindings {
 public:
  // What the settings scene calls the action ("Steer left", "Fire").
  static const char* label(InputAction action) noexcept;
  static std::vector<std::string> keys(InputAction action, InputDevice device);
  // True when the key is bound to the action on either device.
  static bool binds(InputAction action, std::string_view key);
  // Replaces the action's keys on the device; an empty list leaves the action without keys there.
  static void set(InputAction action, InputDevice device, std::vector<std::string> keys);
  // Adds the key after the action's keys on the device; false, and nothing changes, when it is
  // already one of them.
  static bool add(InputAction action, InputDevice device, std::string key);
  // The action's default keys and buttons on both devices.
  static void resetToDefault(InputAction action);
  static void resetToDefaults();

  // The player's bindings from the store and back. A missing or empty entry keeps the default; so
  // does a damaged one (a name that cannot be bound there), with a warning in the log.
  static void load(const PreferenceStore& store, Log& log);
  static void save(PreferenceStore& store);
};

}  // namespace engine
