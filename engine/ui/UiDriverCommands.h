// The driver commands that work the user interface: pointer events (click NAME goes through
// real hit-testing and warns when something else is on top), typing into input fields, text
// expectations and screenshots.
#pragma once

namespace engine {

void RegisterUiDriverCommands();

}  // namespace engine
