/*
 * Turns two successive draw lists into a short list of rectangles to redraw. Update flattens the
 * new list into one key per quad, compares the keys with those of the previous call, passes the
 * differing quads to Add and lets Merge reduce the rectangles Add has appended. Swapping the two
 * key vectors at the end makes this frame the next one's reference. The returned reference points
 * at a member that the next call overwrites.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// More rectangles than this cost more in repeated passes over the list than they save.
constexpr std::size_t kMaxRects = 8;
// Past this share of the screen one whole redraw is cheaper than the rectangles.
constexpr double kWholeShare = 0.5;
// Two rectangles merge when their union wastes at most this many pixels over the two.
constexpr long long kMergeSlack = 4096;

// Widened before multiplying, so the product is not limited to the range of int.
long long Area(const PixelRect& r) {
    return static_cast<long long>(r.width) * r.height;
}

// The smallest rectangle around both, gaps included: 10 x 10 at x = 0 and at x = 20 give 30 x 10,
// 100 pixels more than the two.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width);
    const int y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The comparisons are inclusive, so rectangles that share just an edge or a corner touch.
bool Touch(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

}  // namespace

// Corners are compared byte by byte, so 0.0 and -0.0 differ; that costs a needless redraw, never a
// missed one.
bool FrameDamage::QuadKey::operator==(const QuadKey& other) const {
    return std::memcmp(corners.data(), other.corners.data(), sizeof(corners)) == 0 &&
           texture == other.texture && version == other.version && clip == other.clip;
}

// Keys come out in drawing order, which the comparison in Update relies on. A batch with
// firstIndex 12 and indexCount 12 holds quads 2 and 3, that is vertices 8 to 15.
void FrameDamage::Collect(const DrawList& list, std::vector<QuadKey>& out) const {
    out.clear();
    const std::vector<Vertex>& vertices = list.vertices();
    for (const DrawBatch& batch : list.batches()) {
        const std::uint64_t serial = batch.texture ? batch.texture->serial() : 0;
        const std::uint64_t version = batch.texture ? batch.texture->version() : 0;
        // Quads are four vertices and six indices each, in order.
        for (std::size_t q = batch.firstIndex / 6; q < (batch.firstIndex + batch.indexCount) / 6;
             ++q) {
            // The batch's clip goes into each key, so a quad whose clip alone moved still counts
            // as changed.
            QuadKey key{{}, serial, version, batch.clip};
            std::copy_n(vertices.begin() + static_cast<std::ptrdiff_t>(q * 4), 4,
                        key.corners.begin());
            out.push_back(key);
        }
    }
}

// Works on the box around the corners, so a rotated quad damages its whole bounding box.
void FrameDamage::Add(const QuadKey& quad) {
    float x0 = quad.corners[0].x, x1 = x0, y0 = quad.corners[0].y, y1 = y0;
    for (const Vertex& v : quad.corners) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    // Pixels outside the clip were not drawn and need no repair. Where quad and clip lie apart the
    // range turns negative: x0 = 10 and x1 = 8 give left 9 and right 9, which the emptiness test
    // drops.
    if (quad.clip) {
        x0 = std::max(x0, quad.clip->xMin());
        x1 = std::min(x1, quad.clip->xMax());
        y0 = std::max(y0, quad.clip->yMin());
        y1 = std::min(y1, quad.clip->yMax());
    }
    // A pixel past each edge: filtering may reach a neighbour.
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    // Rounding goes outwards before the margin is added: y from 10.3 to 20.2 gives top 9 and an
    // exclusive bottom of 22.
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int right = std::min(width_, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(height_, static_cast<int>(std::ceil(y1)) + 1);
    // Also drops quads that lie wholly off the screen, since the edges are already clamped to it.
    if (right <= left || bottom <= top) return;
    damage_.rects.push_back({left, top, right - left, bottom - top});
}

void FrameDamage::Merge() {
    std::vector<PixelRect>& rects = damage_.rects;
    // Starts over after each merge, because the grown rectangle may now reach one that was already
    // passed over. Each merge removes an entry, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const PixelRect both = Union(rects[i], rects[j]);
                // Touching pairs merge whatever the waste, so no overlaps survive this loop.
                // Apart, two 100 x 100 squares with a gap of 100 stay separate: the union's 30000
                // pixels exceed 20000 + 4096.
                if (!Touch(rects[i], rects[j]) &&
                    Area(both) > Area(rects[i]) + Area(rects[j]) + kMergeSlack)
                    continue;
                rects[i] = both;
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
    // Over budget: join the two whose union adds the fewest pixels, until within it.
    while (rects.size() > kMaxRects) {
        std::size_t bestI = 0, bestJ = 1;
        long long bestGrowth = -1;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long long growth =
                    Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (bestGrowth >= 0 && growth >= bestGrowth) continue;
                bestGrowth = growth;
                bestI = i;
                bestJ = j;
            }
        }
        // bestI is below bestJ, so the erase does not shift the joined rectangle.
        rects[bestI] = Union(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

const Damage& FrameDamage::Update(const DrawList& list, Color clear) {
    Collect(list, current_);
    damage_.rects.clear();
    // Must run before the members below take the new values. The clear colour's alpha is not
    // compared.
    damage_.whole = !valid_ || list.screenWidth() != width_ || list.screenHeight() != height_ ||
                    clear.r != clear_.r || clear.g != clear_.g || clear.b != clear_.b;
    // Stored before any Add, which clamps to these sizes.
    width_ = list.screenWidth();
    height_ = list.screenHeight();
    clear_ = clear;
    valid_ = true;
    if (!damage_.whole) {
        // The quads alike at both ends stay; those between changed in place, were added or went.
        const std::size_t before = previous_.size(), now = current_.size();
        // With A B C D before and A X C D now, head is 1 and tail 2, so only B and X are damaged.
        std::size_t head = 0;
        while (head < std::min(before, now) && previous_[head] == current_[head]) ++head;
        std::size_t tail = 0;
        // The tail may use only what the head left, or a quad would be matched twice: A A against
        // A A A gives head 2 and tail 0, and one A is added.
        while (tail < std::min(before, now) - head &&
               previous_[before - 1 - tail] == current_[now - 1 - tail])
            ++tail;
        // With equal counts, quads are paired by index and equal pairs skipped. Otherwise the
        // indices no longer line up and both middles are damaged entirely. Old and new quads both
        // count: the old place must be uncovered, the new one drawn.
        const bool inPlace = before == now;
        for (std::size_t i = head; i < before - tail; ++i)
            if (!inPlace || !(previous_[i] == current_[i])) Add(previous_[i]);
        for (std::size_t i = head; i < now - tail; ++i)
            if (!inPlace || !(previous_[i] == current_[i])) Add(current_[i]);
        Merge();
        // At 1920 x 1080, rectangles adding up to more than 1036800 pixels turn into a whole
        // redraw.
        long long area = 0;
        for (const PixelRect& r : damage_.rects) area += Area(r);
        if (area > kWholeShare * width_ * height_) damage_.whole = true;
    }
    // Keeps the result unambiguous: rectangles are present only when whole is false.
    if (damage_.whole) damage_.rects.clear();
    std::swap(previous_, current_);
    return damage_;
}

}  // namespace engine
