#pragma once
// Hands the devices' pointer changes and typed text to the UI: presses, drags (moves while
// pressed) and releases go to the event system's routing, which hit-tests the widgets and
// applies their rules (a release over the pressed widget clicks it); typed text and editing keys go
// to the focused input field.
#include <string>
#include <vector>

#include "platform/frontend/InputDevices.h"

namespace engine {
class Engine;
}

namespace frontend {

void routePointers(engine::Engine& engine, const std::vector<PointerChange>& changes);
// Appends text, and applies "backspace" (removes the last character), "return"/"enter" (ends
// the edit) and "escape" (ends the edit).
void typeIntoFocusedField(engine::Engine& engine, const std::string& text, const std::vector<std::string>& editKeys);
// Whether a field takes typed text now (phones show their keyboard then).
bool textFieldFocused(const engine::Engine& engine);

}  // namespace frontend
