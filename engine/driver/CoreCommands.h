// The driver commands that need no user interface: time, scenes, actions, preferences, logs
// and dumps.
#pragma once

#include <string>

namespace engine {

// scriptFolder resolves relative file names of set-pref-file.
void RegisterCoreDriverCommands(std::string scriptFolder);

}  // namespace engine
