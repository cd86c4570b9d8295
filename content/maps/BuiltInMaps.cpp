/*
 * Turns the eight layouts into one shared map list on first use: their thumbnails are painted into
 * a single atlas, then each layout becomes a descriptor with a deferred scene builder.
 */
#include "content/maps/BuiltInMaps.h"

#include "content/maps/MapBuilder.h"
#include "content/maps/MapLayouts.h"
#include "content/maps/MapThumbnail.h"
#include "engine/render/SpriteAtlas.h"

namespace content {

namespace {

std::vector<BuiltInMap> MakeList() {
    const MapLayout* layouts[] = {&Map01Layout(), &Map02Layout(), &Map03Layout(), &Map04Layout(),
                                  &Map05Layout(), &Map06Layout(), &Map07Layout(), &Map08Layout()};
    // The thumbnails live as long as the list that points at them.
    static engine::SpriteAtlas thumbnails("MapThumbnails");
    for (const MapLayout* layout : layouts)
        thumbnails.Add(layout->scene, DrawMapThumbnail(*layout));
    thumbnails.Build();
    std::vector<BuiltInMap> maps;
    maps.reserve(std::size(layouts));
    for (std::size_t i = 0; i < std::size(layouts); ++i) {
        const MapLayout& layout = *layouts[i];
        // The layout is a function-local static, so the captured reference outlives this loop. The
        // data is looked up by index only when the builder runs, because calling BuiltInMaps()
        // while the list is being made would re-enter its initialisation.
        maps.push_back({{layout.displayName, layout.scene, thumbnails.Find(layout.scene).get(),
                         layout.countdownOverride, layout.scene + "Data"},
                        [&layout, i] { BuildMapScene(layout, BuiltInMaps()[i].data); }});
    }
    return maps;
}

}  // namespace

const std::vector<BuiltInMap>& BuiltInMaps() {
    static const std::vector<BuiltInMap> maps = MakeList();
    return maps;
}

}  // namespace content
