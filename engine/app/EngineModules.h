// Plugs the engine's modules into a new runtime, in frame order, for the given backend.
#pragma once

namespace engine {

class Runtime;
class PlatformBackend;

void AddEngineModules(Runtime& runtime, PlatformBackend& backend);

}  // namespace engine
