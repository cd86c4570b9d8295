#include "content/maps/BuiltInMaps.h"

#include "content/maps/MapBuilder.h"
#include "content/maps/MapLayouts.h"

namespace content {

namespace {

std::vector<BuiltInMap> MakeList() {
    const MapLayout* layouts[] = {&Map01Layout(), &Map02Layout(), &Map03Layout(), &Map04Layout(),
                                   &Map05Layout(), &Map06Layout(), &Map07Layout(), &Map08Layout()};
    std::vector<BuiltInMap> maps;
    maps.reserve(std::size(layouts));
    for (std::size_t i = 0; i < std::size(layouts); ++i) {
        const MapLayout& layout = *layouts[i];
        maps.push_back({{layout.displayName, layout.scene, nullptr, layout.countdownOverride},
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
