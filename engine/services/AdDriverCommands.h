// The driver's `ads` command: sets what the simulated ad network does next.
#pragma once

namespace engine::ads {

void RegisterAdDriverCommands();

}  // namespace engine::ads
