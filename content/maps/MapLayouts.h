// The layouts of the built-in maps, one file each, in the order the map list shows them.
#pragma once

#include "content/maps/MapLayout.h"

namespace content {

const MapLayout& Map01Layout();
const MapLayout& Map02Layout();
const MapLayout& Map03Layout();
const MapLayout& Map04Layout();
const MapLayout& Map05Layout();
const MapLayout& Map06Layout();
const MapLayout& Map07Layout();
const MapLayout& Map08Layout();

}  // namespace content
