// The loaded objects as JSON, for the driver's dump command and for tests.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

nlohmann::json DumpObject(const GameObject& object);
// {"scene": name, "objects": [...], "persistent": [...]}
nlohmann::json DumpScenes();

}  // namespace engine
