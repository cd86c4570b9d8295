// Packs many small bitmaps into one texture, so that everything drawn from it batches into one
// draw call, and hands out a sprite per bitmap by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

struct SpriteOptions {
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
};

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

    void Add(std::string spriteName, Bitmap pixels, SpriteOptions options = {});
    // Painted by Build, together with the others, on several threads: `paint` must touch
    // nothing shared.
    void AddPainted(std::string spriteName, std::function<Bitmap()> paint,
                    SpriteOptions options = {});
    // Paints and packs what was added into the texture; sprites are valid from here on.
    void Build();

    // nullptr (with an error logged) for an unknown name.
    SpriteRef Find(const std::string& spriteName) const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    struct Entry {
        std::string name;
        Bitmap pixels;
        SpriteOptions options;
        std::function<Bitmap()> paint;  // then pixels are still to come
    };

    void PaintPending();

    std::string name_;
    std::vector<Entry> pending_;
    std::shared_ptr<Texture> texture_;
    std::map<std::string, SpriteRef, std::less<>> sprites_;
};

}  // namespace engine
