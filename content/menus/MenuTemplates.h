#pragma once
// The templates the menus clone on demand: the message box and the interface-sound player,
// registered in the template library under the names the kit's resources settings give.
namespace menucontent {

// Call once per run, after the settings registry can be read.
void registerMenuTemplates();

}  // namespace menucontent
