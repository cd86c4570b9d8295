/*
 * Packs many bitmaps into one sheet and hands out sprites that share its texture. Add and
 * AddPainted only queue entries; Build runs the outstanding paint functions, sizes and fills the
 * sheet and registers the sprites that Find looks up. The queue is then emptied, so a later Build
 * makes another texture for new entries, while earlier sprites keep theirs alive through the
 * shared pointer.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <future>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Must stay at least 2: Extrude writes one pixel beyond each side, so two neighbours fill a gap of
// 2 without overwriting each other.
constexpr int kPadding = 2;  // keeps neighbours out of each other's filtered edges
constexpr unsigned kMostPainters = 4;

// Repeats the edge pixels one pixel outwards, so that filtering at a sprite's edge samples the
// sprite and not the transparent gap beside it.
void Extrude(Bitmap& sheet, int x, int y, int w, int h) {
    auto copy = [&](int fromX, int fromY, int toX, int toY) {
        sheet.at(toX, toY) = sheet.at(fromX, fromY);
    };
    for (int i = 0; i < w; ++i) {
        copy(x + i, y, x + i, y - 1);
        copy(x + i, y + h - 1, x + i, y + h);
    }
    // Starts a row above and ends a row below, with the source row clamped, so the four corner
    // pixels are filled too. The clamp needs h of at least 1, which Build checks.
    for (int j = -1; j <= h; ++j) {
        int row = std::clamp(j, 0, h - 1);
        copy(x, y + row, x - 1, y + j);
        copy(x + w - 1, y + row, x + w, y + j);
    }
}

struct Placement {
    int x, y;
};

// Shelf packing, tallest first: rows of bitmaps left to right within a fixed width.
std::vector<Placement> Pack(const std::vector<const Bitmap*>& items, int width, int& height) {
    // Sorts indices instead of the items, so that the placements come back in the caller's order.
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The first bitmap on a shelf is its tallest, so later ones waste little height; equal heights
    // keep their input order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return items[a]->height() > items[b]->height();
    });
    std::vector<Placement> out(items.size());
    int x = kPadding, y = kPadding, shelf = 0;
    for (std::size_t i : order) {
        const Bitmap& b = *items[i];
        // At width 256, bitmaps 100 wide go to x = 2 and x = 104; a third would need 206 + 102 =
        // 308 and starts a new shelf.
        if (x + b.width() + kPadding > width) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        out[i] = {x, y};
        x += b.width() + kPadding;
        shelf = std::max(shelf, b.height());
    }
    height = y + shelf + kPadding;
    return out;
}

}  // namespace

void SpriteAtlas::Add(std::string spriteName, Bitmap pixels, SpriteOptions options) {
    pending_.push_back({std::move(spriteName), std::move(pixels), options, {}});
}

// The function runs during Build, possibly on another thread beside other paint functions, so it
// must not touch unsynchronised shared state or add to this atlas.
void SpriteAtlas::AddPainted(std::string spriteName, std::function<Bitmap()> paint,
                             SpriteOptions options) {
    pending_.push_back({std::move(spriteName), Bitmap(), options, std::move(paint)});
}

void SpriteAtlas::PaintPending() {
    std::vector<Entry*> unpainted;
    for (Entry& e : pending_)
        if (e.paint) unpainted.push_back(&e);
    // hardware_concurrency may return 0 when unknown, hence the lower bound.
    const unsigned painters = std::clamp(std::thread::hardware_concurrency(), 1u, kMostPainters);
    // Every painter takes every painters-th bitmap; this thread is one of them.
    const auto paintShare = [&unpainted, painters](std::size_t first) {
        // With four painters and ten bitmaps, the first takes 0, 4 and 8. No entry belongs to two
        // painters, so writing the results needs no lock.
        for (std::size_t i = first; i < unpainted.size(); i += painters) {
            unpainted[i]->pixels = unpainted[i]->paint();
            unpainted[i]->paint = nullptr;
        }
    };
    std::vector<std::future<void>> others;
    for (unsigned k = 1; k < painters; ++k)
        others.push_back(std::async(std::launch::async, paintShare, k));
    paintShare(0);
    // Waits for the other painters and rethrows an exception from their paint functions.
    for (auto& other : others) other.get();
}

void SpriteAtlas::Build() {
    PaintPending();
    // At least as wide as the widest bitmap with padding on both sides, so each one fits on a
    // shelf.
    int width = 256;
    for (const Entry& e : pending_) width = std::max(width, e.pixels.width() + 2 * kPadding);
    // The width doubles until its square holds twice the padded area: 40 bitmaps of 62 x 62 take
    // 163840 pixels, so 256 grows to 1024. Growth stops once it reaches 4096; the height follows
    // from packing.
    long long area = 0;
    for (const Entry& e : pending_)
        area +=
            static_cast<long long>(e.pixels.width() + kPadding) * (e.pixels.height() + kPadding);
    while (static_cast<long long>(width) * width < area * 2 && width < 4096) width *= 2;

    std::vector<const Bitmap*> items;
    for (const Entry& e : pending_) items.push_back(&e.pixels);
    int height = 0;
    std::vector<Placement> places = Pack(items, width, height);

    Bitmap sheet(width, height);
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const Bitmap& b = pending_[i].pixels;
        sheet.Copy(b, places[i].x, places[i].y);
        if (b.width() > 0 && b.height() > 0)
            Extrude(sheet, places[i].x, places[i].y, b.width(), b.height());
    }
    texture_ = std::make_shared<Texture>(name_, std::move(sheet));

    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const Entry& e = pending_[i];
        auto sprite = std::make_shared<Sprite>();
        sprite->name = e.name;
        sprite->texture = texture_;
        // The region leaves out the extruded pixels, which serve filtering only.
        sprite->region = {static_cast<float>(places[i].x), static_cast<float>(places[i].y),
                          static_cast<float>(e.pixels.width()),
                          static_cast<float>(e.pixels.height())};
        sprite->pixelsPerUnit = e.options.pixelsPerUnit;
        sprite->pivot = e.options.pivot;
        sprite->border = e.options.border;
        // A repeated name replaces the earlier sprite in the map; holders of the old one keep it.
        sprites_[e.name] = std::move(sprite);
    }
    pending_.clear();
}

// An unknown name is logged and gives nullptr, so callers must be ready for that.
SpriteRef SpriteAtlas::Find(const std::string& spriteName) const {
    auto it = sprites_.find(spriteName);
    if (it != sprites_.end()) return it->second;
    Log::Error("Sprite '{}' is not in atlas '{}'.", spriteName, name_);
    return nullptr;
}

}  // namespace engine
