// The catalogue asset of the map editor and the user-map race: every placeable kind with its
// gameplay template, palette icon, label and what the inspector lets the player change.
#pragma once

#include "game/maps/PrefabCatalogSO.h"

namespace content {

// Built once for the run, after the race templates.
const Tovrik::MapEditor::PrefabCatalogSO& Catalogue();

}  // namespace content
