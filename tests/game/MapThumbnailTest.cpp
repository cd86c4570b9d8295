/*
 * Checks the built-in maps' thumbnails from two sides: that each map's data points to a sprite
 * with its own scene's name and the common size, and that a picture drawn from a layout has the
 * right colours in the right places. The second check turns each piece's world position into a
 * pixel with ThumbnailPixel and compares the colour found there.
 */
#include <gtest/gtest.h>

#include "content/art/Palette.h"
#include "content/maps/BuiltInMaps.h"
#include "content/maps/MapLayouts.h"
#include "content/maps/MapThumbnail.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"

namespace {

using content::MapLayout;
using content::MapPiece;

engine::Pixel Expected(engine::Color c) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

void ExpectPixel(const engine::Bitmap& bitmap, engine::Vec2 world, engine::Color color,
                 const std::string& what) {
    const engine::Vec2 at = content::ThumbnailPixel(world);
    const engine::Pixel p = bitmap.at(static_cast<int>(at.x), static_cast<int>(at.y));
    const engine::Pixel want = Expected(color);
    // Each channel may be off by two of its 255 steps; alpha is not compared.
    EXPECT_NEAR(p.r, want.r, 2) << what;
    EXPECT_NEAR(p.g, want.g, 2) << what;
    EXPECT_NEAR(p.b, want.b, 2) << what;
}

TEST(MapThumbnail, EachMapListsThePictureOfItsOwnBoard) {
    for (const content::BuiltInMap& map : content::BuiltInMaps()) {
        const engine::Sprite* thumbnail = map.data.mapThumbnail;
        // Stops here on a missing picture, because the next checks read through the pointer.
        ASSERT_NE(thumbnail, nullptr) << map.data.sceneToLoad;
        EXPECT_EQ(thumbnail->name, map.data.sceneToLoad);
        EXPECT_EQ(thumbnail->pixelSize(),
                  (engine::Vec2{static_cast<float>(content::kThumbnailWidth),
                                static_cast<float>(content::kThumbnailHeight)}));
    }
}

// Each racer shows in its colour where it starts, and the goal in gold where it waits.
TEST(MapThumbnail, RacersAndGoalStandWhereTheLayoutPutsThem) {
    const MapLayout* layouts[] = {&content::Map01Layout(), &content::Map02Layout(),
                                  &content::Map03Layout(), &content::Map04Layout(),
                                  &content::Map05Layout(), &content::Map06Layout(),
                                  &content::Map07Layout(), &content::Map08Layout()};
    for (const MapLayout* layout : layouts) {
        const engine::Bitmap bitmap = content::DrawMapThumbnail(*layout);
        int racers = 0;
        for (const MapPiece& p : layout->pieces) {
            if (p.kind == MapPiece::Kind::Square) {
                ++racers;
                ExpectPixel(bitmap, p.at, content::ColorNamed(engine::EnumName(p.color)),
                            layout->scene + " " + engine::EnumName(p.color));
            } else if (p.kind == MapPiece::Kind::Goal) {
                ExpectPixel(bitmap, p.at, content::palette::kGold, layout->scene + " goal");
            }
        }
        // Without the count, a layout that lists no squares would pass with nothing compared.
        EXPECT_EQ(racers, 5) << layout->scene;
    }
}

}  // namespace
