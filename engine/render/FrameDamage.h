// What changed on screen from one frame's draw list to the next, as a few pixel rectangles: a
// software renderer whose target keeps the last frame redraws and presents only those. A quad
// counts as changed when its corners, colour, texture (or the texture's pixels) or clip differ.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // from the top-left corner
    bool operator==(const PixelRect&) const = default;
};

struct Damage {
    bool whole = true;             // redraw the whole screen
    std::vector<PixelRect> rects;  // else these; none: nothing changed
};

class FrameDamage {
public:
    // Compares the frame with the previous one and keeps it for the next comparison.
    const Damage& Update(const DrawList& list, Color clear);
    // The next frame is redrawn whole (the target's pixels were lost or resized).
    void Invalidate() { valid_ = false; }

private:
    struct QuadKey {
        std::array<Vertex, 4> corners;
        std::uint64_t texture = 0, version = 0;  // serial and change count; 0: flat colour
        std::optional<Rect> clip;
        bool operator==(const QuadKey& other) const;
    };

    void Collect(const DrawList& list, std::vector<QuadKey>& out) const;
    void Add(const QuadKey& quad);
    void Merge();

    std::vector<QuadKey> previous_, current_;
    int width_ = 0, height_ = 0;
    Color clear_;
    bool valid_ = false;
    Damage damage_;
};

}  // namespace engine
