// The layouts of the built-in maps, one file each, in the order the map list shows them.
#pragma once

#include "content/maps/MapLayout.h"

namespace content {

const MapLayout& Map01Layout();
const MapLayout& Map02Layout();

}  // namespace content
