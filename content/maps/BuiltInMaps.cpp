#include "content/maps/BuiltInMaps.h"

#include "content/maps/Map01.h"

namespace content {

const std::vector<BuiltInMap>& BuiltInMaps() {
    static const std::vector<BuiltInMap> maps{
        {Map01Data(), BuildMap01},
    };
    return maps;
}

}  // namespace content
