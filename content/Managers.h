// The long-lived services and managers, each on a root object of its own, in the order they must
// wake: the ad, consent and analytics services, the profile, sound, vibration, the race and the
// betting book. Every scene places them; the first copies live on, later ones destroy themselves.
#pragma once

namespace content {

void PlaceManagers();

}  // namespace content
