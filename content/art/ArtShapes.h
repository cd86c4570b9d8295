// Shape building blocks that the engine's primitives leave out, shared by the art files.
#pragma once

#include <vector>

#include "engine/render/Shape.h"

namespace content {

// A star with its first point straight up: an inner polygon plus one triangle per point.
engine::Shape Star(engine::Vec2 centre, int points, float outer, float inner);
engine::Shape Moved(const engine::Shape& shape, engine::Vec2 by);
// Only where both shapes cover: clips patterns to the outline they decorate.
engine::Shape Intersect(const engine::Shape& a, const engine::Shape& b);
// A line through the points with round joints.
engine::Shape Polyline(const std::vector<engine::Vec2>& points, float thickness);

}  // namespace content
