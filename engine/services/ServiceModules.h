// Plugs the phone-service stand-ins (ad network, analytics) and their driver commands into a
// runtime. The data folder holds ad-network.json and receives the analytics file; an empty one
// keeps everything in memory.
#pragma once

#include <string>

namespace engine {

class Runtime;

void AddServiceModules(Runtime& runtime, const std::string& dataFolder);

}  // namespace engine
