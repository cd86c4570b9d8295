// Asks the platform for text entry while an input field has focus (on a phone, the keyboard).
// Internal to the engine; does nothing headless.
#pragma once

namespace engine {

void StartTextInput();
void StopTextInput();

}  // namespace engine
