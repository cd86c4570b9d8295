// The catalogue asset shared by the map editor and the user-map race: one row per kind, in
// palette order.
#pragma once

#include <algorithm>
#include <vector>

#include "game/maps/PrefabCatalogEntry.h"

namespace Tovrik::MapEditor {

struct PrefabCatalogSO {
    std::vector<PrefabCatalogEntry> entries;

    // The first row of the kind (authored data may repeat one), or none.
    const PrefabCatalogEntry* GetEntry(PrefabType id) const {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [id](const PrefabCatalogEntry& e) { return e.id == id; });
        return it == entries.end() ? nullptr : &*it;
    }
};

}  // namespace Tovrik::MapEditor
