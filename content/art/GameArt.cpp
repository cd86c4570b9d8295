/*
 * Fills the game's atlas once, when Get is first called, and hands out the same object afterwards.
 * The constructor adds pieces, icons, sliced panels and race objects under their names, then
 * builds the atlas.
 */
#include "content/art/GameArt.h"

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/art/PieceArt.h"
#include "content/art/RaceArt.h"

namespace content {
namespace {

constexpr const char* kIcons[] = {"play", "pause", "settings", "close", "lock", "video",
                                  "gift", "plus",  "minus",    "check", "star", "home"};
// Icons that also have a rim to lay under them.
constexpr const char* kRimmedIcons[] = {"video"};

}  // namespace

const GameArt& GameArt::Get() {
    static const GameArt art;
    return art;
}

GameArt::GameArt() {
    engine::SpriteOptions piece;
    // A piece picture is as many pixels wide as a unit holds, so it comes out one world unit wide.
    piece.pixelsPerUnit = kPieceSize;
    for (const PieceColor& c : kPieceColors) {
        // The painter refers to an entry of a constant table, not to a local copy, so the
        // reference stays valid after the loop.
        atlas_.AddPainted(
            "Body/" + std::string(c.name), [&c] { return DrawBody(c.color); }, piece);
        atlas_.AddPainted(
            "Face/" + std::string(c.name), [&c] { return DrawFace(c.color); }, piece);
    }
    atlas_.AddPainted("WipedOut", DrawWipedOut, piece);
    engine::SpriteOptions icon;
    icon.pixelsPerUnit = kIconSize;
    atlas_.AddPainted("Coin", DrawCoin, icon);
    for (const char* name : kIcons)
        atlas_.AddPainted(
            std::string("Icon/") + name, [name] { return DrawIcon(name); }, icon);
    for (const char* name : kRimmedIcons)
        atlas_.AddPainted(
            std::string("IconRim/") + name, [name] { return DrawIconRim(name); }, icon);
    auto addSliced = [&](const char* name, SlicedBitmap art) {
        engine::SpriteOptions options;
        // The border is copied out before the pixels are moved into the atlas.
        options.border = art.border;
        atlas_.Add(name, std::move(art.pixels), options);
    };
    addSliced("Panel", DrawPanel());
    addSliced("Button", DrawButton());
    addSliced("Field", DrawField());
    addSliced("Shadow", DrawShadow());
    atlas_.AddPainted("Circle", [] { return DrawCircle(64); });
    atlas_.AddPainted("Halo", [] { return DrawHalo(192); });
    atlas_.Add("White", DrawWhite());
    AddRaceArt(atlas_);
    // Comes last, once the pieces, icons, panels and race art have been added.
    atlas_.Build();
}

}  // namespace content
