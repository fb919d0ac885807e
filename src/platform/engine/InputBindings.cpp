/*
 * Keeps one process-wide table of the keys and buttons bound to each action, and moves it to and
 * from the preference store as text. The table starts from the defaults; load() resets it and then
 * overlays each stored list that passes bindable(), and save() writes every list back. Edits
 * change memory only, so they last beyond the process only after save(). Functions that read or
 * change the key lists take one shared lock.
 */
#include "platform/engine/InputBindings.h"

#include <algorithm>
#include <mutex>

#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"

namespace engine {
namespace {

// One action's row: the label is for display, while storeName becomes part of the preference key,
// so changing it cuts the link to bindings already saved.
struct Binding {
  const char* label;
  const char* storeName;
  std::vector<std::string> keyboard;
  std::vector<std::string> controller;
};

using Table = std::array<Binding, inputActions.size()>;

// The keys and buttons the game has always answered to.
Table defaults() {
  // A string_view does not convert to std::string implicitly, so the lists below need this.
  const auto pad = [](std::string_view name) { return std::string(name); };
  // Rows must follow the order of InputAction, because of() uses the enumerator's value as the
  // index. A new action needs its row at the same position.
  return {{
      {"Steer left", "steerLeft", {"left", "a"}, {pad(padKeys::left)}},
      {"Steer right", "steerRight", {"right", "d"}, {pad(padKeys::right)}},
      {"Accelerate", "accelerate", {"up", "w"}, {pad(padKeys::up)}},
      {"Brake / reverse", "brake", {"down", "s"}, {pad(padKeys::down)}},
      {"Confirm", "submit", {"return", "enter", "space"}, {pad(padKeys::a)}},
      {"Back", "cancel", {"escape"}, {pad(padKeys::b)}},
      {"Fire", "fire", {"left ctrl", "mouse 0"}, {}},
      {"Jump", "jump", {"space"}, {}},
  }};
}

// The frame loop reads while the settings scene writes, both on the main thread; the lock keeps a
// reader on another thread (a console) from seeing half a list.
std::mutex& lock() {
  // Not recursive: code that holds it must use of() and table() directly, not the public functions
  // that lock.
  static std::mutex m;
  return m;
}

Table& table() {
  static Table current = defaults();
  return current;
}

Binding& of(InputAction action) { return table()[static_cast<std::size_t>(action)]; }

std::vector<std::string>& listOf(Binding& binding, InputDevice device) {
  return device == InputDevice::Keyboard ? binding.keyboard : binding.controller;
}

const std::vector<std::string>& listOf(const Binding& binding, InputDevice device) {
  return device == InputDevice::Keyboard ? binding.keyboard : binding.controller;
}

// Each action has one entry per device, for example "input.steerLeft.keys" and
// "input.steerLeft.pad".
std::string storeKey(const Binding& binding, InputDevice device) {
  return std::string("input.") + binding.storeName + (device == InputDevice::Keyboard ? ".keys" : ".pad");
}

// Stored as names joined by commas: no key name holds one.
std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& key : keys) out += (out.empty() ? "" : ",") + key;
  return out;
}

// Key names are short words ("left shift", "page down"); anything much longer is damage.
constexpr std::size_t longestKeyName = 32;

constexpr std::array padNames{padKeys::left, padKeys::right, padKeys::up,           padKeys::down,
                              padKeys::a,    padKeys::b,     padKeys::x,            padKeys::y,
                              padKeys::leftShoulder,         padKeys::rightShoulder, padKeys::back,
                              padKeys::start};

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further comma the piece runs to the end of the text. "left,a" gives "left" from 0
    // to 4, then "a" from 5 to 6, and start becomes 7, which ends the loop.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    // Empty pieces are dropped, so an empty text or one of commas alone gives an empty list.
    if (comma > start) out.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}

}  // namespace

bool isPadKey(std::string_view key) noexcept { return key.starts_with("pad "); }

std::string mouseKey(int index) { return "mouse " + std::to_string(index); }

bool bindable(InputDevice device, std::string_view key) noexcept {
  if (device == InputDevice::Controller) {
    return std::find(padNames.begin(), padNames.end(), key) != padNames.end();
  }
  // Pad names are refused here so that a controller button cannot land in a keyboard list.
  if (key.empty() || key.size() > longestKeyName || isPadKey(key) || key.front() == ' ' || key.back() == ' ') return false;
  if (key.starts_with("mouse ")) {
    // "mouse " takes six characters, so exactly one digit may follow: "mouse 2" passes, "mouse 3"
    // and "mouse 10" do not.
    return key.size() == 7 && key[6] >= '0' && key[6] < static_cast<char>('0' + bindableMouseButtons);
  }
  return std::none_of(key.begin(), key.end(), [](char c) {
    // Where char is signed, bytes of non-ASCII letters are negative and would count as control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f || c == ',';
  });
}

const char* InputBindings::label(InputAction action) noexcept { return of(action).label; }

std::vector<std::string> InputBindings::keys(InputAction action, InputDevice device) {
  const std::lock_guard guard(lock());
  // Returns a copy made under the lock, so later edits do not disturb the caller.
  return listOf(of(action), device);
}

bool InputBindings::binds(InputAction action, std::string_view key) {
  const std::lock_guard guard(lock());
  const Binding& binding = of(action);
  const auto has = [key](const std::vector<std::string>& keys) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
  return has(binding.keyboard) || has(binding.controller);
}

// Expects names that pass bindable() for the device; they are not tested here, but load() tests
// them when it reads a saved list.
void InputBindings::set(InputAction action, InputDevice device, std::vector<std::string> keys) {
  const std::lock_guard guard(lock());
  listOf(of(action), device) = std::move(keys);
}

bool InputBindings::add(InputAction action, InputDevice device, std::string key) {
  const std::lock_guard guard(lock());
  std::vector<std::string>& keys = listOf(of(action), device);
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return false;
  keys.push_back(std::move(key));
  return true;
}

void InputBindings::resetToDefault(InputAction action) {
  const std::lock_guard guard(lock());
  // Replaces the whole row, so changes on both devices go.
  of(action) = defaults()[static_cast<std::size_t>(action)];
}

void InputBindings::resetToDefaults() {
  const std::lock_guard guard(lock());
  table() = defaults();
}

void InputBindings::load(const PreferenceStore& store, Log& log) {
  const std::lock_guard guard(lock());
  // Starting from the defaults means every skipped entry below leaves the default in place, and
  // bindings from an earlier load do not linger.
  table() = defaults();
  for (Binding& binding : table()) {
    for (const InputDevice device : {InputDevice::Keyboard, InputDevice::Controller}) {
      const std::string key = storeKey(binding, device);
      if (!store.hasKey(key)) continue;
      // A number stored there reads as a name no device has, so it is damage like any other.
      std::vector<std::string> stored = split(store.getString(key, "\x01"));
      if (stored.empty()) continue;
      // One bad name rejects the whole list for that device; the action's other device is judged
      // separately.
      if (!std::all_of(stored.begin(), stored.end(), [device](const std::string& name) { return bindable(device, name); })) {
        // The lock is still held, so a log sink must not call back into a function that takes it.
        log.warning("input bindings: the stored " + key + " names an input that cannot be bound there; the default stays");
        continue;
      }
      listOf(binding, device) = std::move(stored);
    }
  }
}

void InputBindings::save(PreferenceStore& store) {
  const std::lock_guard guard(lock());
  for (const Binding& binding : table()) {
    for (const InputDevice device : {InputDevice::Keyboard, InputDevice::Controller}) {
      // Lists still at their defaults are written too, so a later change to defaults() does not
      // reach an action whose keys were saved.
      store.setString(storeKey(binding, device), joined(listOf(binding, device)));
    }
  }
}

}  // namespace engine
